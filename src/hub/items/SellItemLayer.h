#pragma once

#include <cstdint>
#include <string>

#include "popup/ConfirmLayer.h"

namespace dusk {

class ExItem;

/// Asks before a sale, of one item or of a whole page of the bag. It keeps no pointer to what it shows.
class SellItemLayer : public ConfirmLayer {
public:
    static SellItemLayer* create(const std::string& caption, Handler onYes, Handler onNo);
    bool initWithCaption(const std::string& caption, Handler onYes, Handler onNo) override;

    /// Shows the question with the item's picture, name and price. Without this, the caption speaks for the sale.
    void showItem(const ExItem& item);
    void showPrice(std::int64_t gold);

private:
    RefPtr<Node> itemPicture_;
    RefPtr<OutLineLabel> questionLabel_;
    RefPtr<OutLineLabel> firstNameLabel_;
    RefPtr<OutLineLabel> secondNameLabel_;
    RefPtr<OutLineLabel> priceLabel_;
};

}  // namespace dusk
