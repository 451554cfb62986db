#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace dusk {

class MenuItem;
class Scene;

/// The terms screen: two rows to tick, each with a link to its text, and an OK that works once both are ticked.
/// It comes before the string table is loaded, so its words are in its pictures. The back key ends the application.
class AgreeLayer : public Layer {
public:
    static Scene* scene();

    bool init() override;
    void onKeyReleased(KeyCode key) override;

private:
    enum Tag { serviceRow, privacyRow, serviceLink, privacyLink, ok };

    void addRow(Node* board, Node* menu, int row);
    MenuItem* addItem(Node* menu, MenuItem* item, int tag, Vec2 anchor, Vec2 position);
    void cb_button_touched(Node* sender);
    void toggleRow(int row);
    void accept();

    std::array<RefPtr<Node>, 2> checkMarks_;  ///< A row is accepted while its mark shows.
    RefPtr<MenuItem> okButton_;
};

}  // namespace dusk
