#pragma once

#include <string>

#include "data/shop/InAppPurchaseManager.h"
#include "engine/ui/MenuItemToggle.h"

namespace dusk {

class OutLineLabel;
class ZoMenuItemImage;
struct ButtonPictures;

/// The button of one product, with its price and a mark when the product is new.
class ShopSlotMenuItem : public MenuItemToggle {
public:
    /// What the hero pays with; `none` for real money.
    enum class BUY_TYPE { none = 0, cash = 1, gold = 2 };
    enum class State { forSale = 0, purchased = 1, equipped = 2 };

    /// `index` is its place in its tab, from 1. With `equip` it has a button for wearing the product.
    /// A `gold` above 0 is its price, and is shown in place of `text`.
    static ShopSlotMenuItem* create(int index, Handler handler, const InAppData& product, const std::string& text,
                                    const ButtonPictures& pictures, bool equip = false, int gold = 0);

    int getIndex() const { return index_; }
    const InAppData& getProduct() const { return product_; }
    BUY_TYPE getCurrency() const { return currency_; }
    int getPrice() const { return price_; }
    void setPrice(BUY_TYPE currency, int price);
    OutLineLabel* getTextLabel() const { return textLabel_; }

    void setChosen(bool chosen) { setSelectedIndex(chosen ? 1 : 0); }
    State getItemState() const { return state_; }
    void setItemState(State state);

private:
    void initWithIdx(int index, const std::string& text, const ButtonPictures& pictures, int gold);
    void addEquipButton();
    void equipToggle();

    InAppData product_;
    int index_ = 0;
    BUY_TYPE currency_ = BUY_TYPE::none;
    int price_ = 0;
    State state_ = State::forSale;
    RefPtr<OutLineLabel> textLabel_;
    RefPtr<OutLineLabel> stateLabel_;
    RefPtr<ZoMenuItemImage> equipButton_;
};

}  // namespace dusk
