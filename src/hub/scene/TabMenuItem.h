#pragma once

#include <string>

#include "engine/ui/MenuItemToggle.h"

namespace dusk {

class OutLineLabel;

/// A tab button with a caption. Like any toggle it moves to its next look before its handler runs, so the handler
/// lights the tab that it wants and puts the others out.
class TabMenuItem : public MenuItemToggle {
public:
    enum class Style {
        bagPage = 1,     ///< "inven_tab_1off.png", small caption
        plain = 2,       ///< "inven_tab_off.png"
        hub = 6,         ///< "tab.png", with a "new" and an "upgrade" mark
        lowCaption = 7,  ///< like `plain`, with the caption lower
        plainAlias = 8,
    };

    /// Selected indexes.
    static constexpr int off = 0;
    static constexpr int on = 1;
    static constexpr int inert = 3;  ///< The tab does not react, and the hub never resets it.

    /// Null for a number that is no style.
    static TabMenuItem* create(const std::string& caption, Handler handler, int value, Style style);
    bool initWithCaption(const std::string& caption, Handler handler, Style style);

    int getValue() const { return value_; }
    OutLineLabel* getLabel() const { return caption_; }
    /// For the tabs on top of a page: the lit one's caption stands a little higher.
    void setLit(bool lit);

    /// A style without marks never shows one.
    void showNewMark(bool shown);
    void showUpgradeMark(bool shown);
    bool hasNewMark() const { return newMark_ && newMark_->isVisible(); }
    bool hasUpgradeMark() const { return upgradeMark_ && upgradeMark_->isVisible(); }

    void setOpacity(std::uint8_t opacity) override;
    void activate() override;

private:
    void addMarks();

    RefPtr<Node> newMark_;
    RefPtr<Node> upgradeMark_;
    RefPtr<OutLineLabel> caption_;
    int value_ = 0;
};

}  // namespace dusk
