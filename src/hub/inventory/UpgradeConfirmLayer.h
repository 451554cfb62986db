#pragma once

#include <string>

#include "data/stats/Stat.h"
#include "popup/ConfirmLayer.h"

namespace dusk {

/// Asks before a purchase: a caption, a question and a price. When the hero cannot pay, the price turns red and the yes
/// button is disabled. The owner takes the money.
class UpgradeConfirmLayer : public ConfirmLayer {
public:
    static UpgradeConfirmLayer* create(const std::string& caption, Handler onYes, Handler onNo);
    bool initWithCaption(const std::string& caption, Handler onYes, Handler onNo) override;

    void setTexts(const std::string& caption, const std::string& question);
    /// Shows the price in `Stat::gold` or `Stat::cash`. Nothing can be paid in any other currency.
    void setPrice(int price, Stat::Att currency);
    /// There is nothing to buy: no price, and no yes.
    void hidePrice();
    /// Does nothing while the price is hidden.
    void refreshPriceColorAndButton(Stat::Att currency);

private:
    RefPtr<OutLineLabel> captionLabel_;
    RefPtr<OutLineLabel> questionLabel_;
    RefPtr<OutLineLabel> priceLabel_;
    int price_ = 0;
};

}  // namespace dusk
