#pragma once

#include "engine/ui/MenuItem.h"

namespace dusk {

/// A button with a picture for each state, all centred on it. It is as large as the normal picture, which also stands
/// in for a picture that is null.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Handler handler = {});
    using MenuItem::MenuItem;

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image) { replace(normal_, image); }
    void setSelectedImage(Node* image) { replace(selected_, image); }
    void setDisabledImage(Node* image) { replace(disabled_, image); }
    void setImages(Node* normal, Node* selected, Node* disabled);

protected:
    void showState() override;

private:
    void replace(RefPtr<Node>& role, Node* image);

    RefPtr<Node> normal_, selected_, disabled_;
};

}  // namespace dusk
