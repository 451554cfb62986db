#pragma once

#include <vector>

#include "engine/ui/MenuItem.h"

namespace dusk {

/// A button that shows one of several sub-items, takes its size, and moves on to the next each time it is activated.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(Handler handler, const std::vector<MenuItem*>& subItems);
    explicit MenuItemToggle(Handler handler = {}, const std::vector<MenuItem*>& subItems = {});

    /// The first one added is shown.
    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return subItems_; }

    int getSelectedIndex() const { return index_; }
    /// An index without a sub-item is kept too, and leaves the look as it is.
    void setSelectedIndex(int index);
    /// The sub-item that is shown.
    MenuItem* getSelectedItem() const { return shown_; }
    void selectNext();

    /// If enabled: selects the next sub-item, then calls the handler.
    void activate() override;

protected:
    void showState() override;

private:
    std::vector<RefPtr<MenuItem>> subItems_;
    RefPtr<MenuItem> shown_;
    int index_ = 0;
};

}  // namespace dusk
