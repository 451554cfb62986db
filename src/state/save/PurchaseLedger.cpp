/*
 * Tracks purchases from request to credit in two groups: buyStack_ for those just started, newest
 * last, and pending_ for those the store holds back under an order id. A purchase enters with
 * begin, may move across in markLatestPending, and leaves through cancelLatest or settle. Each of
 * these changes is written at once. settle does not read the file itself, so it must follow find,
 * which does.
 */
#include "state/save/PurchaseLedger.h"

#include <algorithm>

#include "data/Cipher.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonData.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

// These names are stored in the ledger file; after a change, purchases already in it would no
// longer be read.
constexpr const char* startedKey = "normal";
constexpr const char* pendingKey = "pend";
constexpr const char* slotKey = "slot";
constexpr const char* skuKey = "sku";
constexpr const char* orderKey = "orderId";

std::string ledgerPath() {
    std::string path = "Restore";
    GameDataManager::getWritableFileFullpath(path);
    return path;
}

void appendEntry(Json::Value& list, const BuyStruct& purchase) {
    Json::Value& entry = list.append(Json::objectValue);
    entry[slotKey] = purchase.slot;
    entry[skuKey] = purchase.sku;
    entry[orderKey] = purchase.orderId;
}

/// Leaves out the entries that are malformed or name no slot.
std::vector<BuyStruct> readEntries(const Json::Value& ledger, const char* key) {
    std::vector<BuyStruct> purchases;
    if (!ledger.isObject()) return purchases;

    for (const Json::Value& entry : ledger[key]) {
        // JsonCpp fails on a keyed lookup in a value that is neither an object nor null, so the
        // type is tested first.
        if (!entry.isObject() || !entry[slotKey].isInt() || !entry[skuKey].isInt()) continue;

        const int slot = entry[slotKey].asInt();
        // GameDataManager takes a number that is no slot for the current one, so such an entry
        // would credit the wrong game.
        if (slot < 0 || slot >= GameDataManager::slotCount) continue;
        purchases.push_back(
            {slot, entry[skuKey].asInt(), entry[orderKey].isString() ? entry[orderKey].asString() : ""});
    }
    return purchases;
}

}  // namespace

void PurchaseLedger::begin(int slot, int sku) {
    loadBuyStack();
    buyStack_.push_back({slot, sku, ""});
    saveBuyStack();
}

void PurchaseLedger::cancelLatest() {
    if (buyStack_.empty()) return loadBuyStack();

    buyStack_.pop_back();
    saveBuyStack();
}

void PurchaseLedger::markLatestPending(const std::string& orderId) {
    loadBuyStack();
    if (buyStack_.empty()) return;

    buyStack_.back().orderId = orderId;
    pending_.emplace(orderId, buyStack_.back());
    buyStack_.pop_back();
    saveBuyStack();
}

std::optional<BuyStruct> PurchaseLedger::find(int sku, const std::string& orderId) {
    loadBuyStack();
    if (pending_.contains(orderId)) return pending_.at(orderId);

    const auto latest = latestOf(sku);
    return latest == buyStack_.rend() ? std::nullopt : std::optional(*latest);
}

void PurchaseLedger::settle(int sku, const std::string& orderId) {
    const auto latest = latestOf(sku);
    // The base of a reverse iterator lies one past its element. For the skus 3, 5, 3 the latest 3
    // is at index 2 and its base at 3, so std::prev leads back to 2.
    if (pending_.erase(orderId) == 0 && latest != buyStack_.rend()) buyStack_.erase(std::prev(latest.base()));
    saveBuyStack();
}

std::vector<BuyStruct>::reverse_iterator PurchaseLedger::latestOf(int sku) {
    return std::ranges::find(buyStack_.rbegin(), buyStack_.rend(), sku, &BuyStruct::sku);
}

void PurchaseLedger::loadBuyStack() {
    // After a failed write memory is newer than the file; reading it would bring back settled
    // purchases or lose new ones.
    if (fileLagsBehind_) return;
    std::optional<std::string> text = files::exists(ledgerPath()) ? files::read(ledgerPath()) : "";
    if (!text) return;

    decryptXXTEA(*text);
    JsonData ledger;
    ledger.StringToJson(*text);

    buyStack_ = readEntries(ledger.getRoot(), startedKey);
    pending_.clear();
    for (const BuyStruct& purchase : readEntries(ledger.getRoot(), pendingKey))
        pending_.emplace(purchase.orderId, purchase);
}

void PurchaseLedger::saveBuyStack() {
    if (buyStack_.empty() && pending_.empty()) {
        // A file that could not be removed still lists settled purchases, so the flag keeps it
        // from being read until a later save succeeds.
        fileLagsBehind_ = files::exists(ledgerPath()) && !files::remove(ledgerPath());
        if (fileLagsBehind_) logError("파일 삭제 실패");
        return;
    }

    Json::Value ledger;
    ledger[startedKey] = ledger[pendingKey] = Json::arrayValue;
    for (const BuyStruct& purchase : buyStack_) appendEntry(ledger[startedKey], purchase);
    for (const auto& [orderId, purchase] : pending_) appendEntry(ledger[pendingKey], purchase);

    std::string text = ledger.toStyledString();
    encryptXXTEA(text);
    fileLagsBehind_ = !files::writeSafely(ledgerPath(), text);
}

}  // namespace dusk
