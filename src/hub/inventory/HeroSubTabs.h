#pragma once

#include <functional>

#include "engine/ui/Menu.h"

namespace dusk {

class TabMenuItem;

/// The two sub-tabs that the spells page and the costumes page both carry. The page's own always stays lit; the other
/// one asks for the other page.
class HeroSubTabs : public Menu {
public:
    enum class Tab { spells, costumes };

    static HeroSubTabs* create(Tab own, std::function<void()> showOtherPage);
    HeroSubTabs(Tab own, std::function<void()> showOtherPage);

private:
    void addTab(Tab tab, const char* textId, float x);
    void selectPage(TabMenuItem* item, Tab tab);

    Tab own_;
    std::function<void()> showOtherPage_;
};

}  // namespace dusk
