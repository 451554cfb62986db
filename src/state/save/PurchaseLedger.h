#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

/// A purchase that was sent to the store and is not credited yet.
struct BuyStruct {
    int slot = 0;
    int sku = 0;
    std::string orderId;  ///< Empty until the store gives one.
};

/// The purchases in flight, so that an answer reaches the slot that paid even after a restart.
///
/// It is kept enciphered in the file "Restore", which exists only while there are any. A damaged file counts as an
/// empty ledger. While the file cannot be read or written, the ledger carries on from memory.
class PurchaseLedger {
public:
    void begin(int slot, int sku);
    /// The store has refused the latest purchase.
    void cancelLatest();
    /// The store holds the latest purchase back, and will answer under that order id.
    void markLatestPending(const std::string& orderId);

    /// The purchase that a success answers: the pending order, or else the latest one of that product.
    std::optional<BuyStruct> find(int sku, const std::string& orderId);
    /// Strikes out what `find` has just answered.
    void settle(int sku, const std::string& orderId);

private:
    std::vector<BuyStruct>::reverse_iterator latestOf(int sku);
    void loadBuyStack();
    void saveBuyStack();

    std::vector<BuyStruct> buyStack_;
    std::map<std::string, BuyStruct> pending_;
    bool fileLagsBehind_ = false;
};

}  // namespace dusk
