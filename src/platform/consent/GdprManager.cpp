/*
 * Keeps the player's GDPR answer in the settings and decides whether to ask for it. A new instance
 * starts with no consent due; checkGdprOn raises that when the question is still open and the
 * device's country is listed. Agreeing, disagreeing and being outside the listed countries all end
 * in one method that writes the two stored flags together.
 */
#include "platform/consent/GdprManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "platform/PlatformText.h"
#include "platform/ServiceUrls.h"
#include "platform/consent/ConsentJava.h"

namespace dusk {
namespace {

constexpr std::string_view countryKey = "GDPR_COUNTRY";
constexpr std::string_view agreedKey = "GDPR_AGREE";
constexpr std::string_view mustAskKey = "GDPR_CHECK_ON";

// The 27 EU members plus GB, IS, LI and NO.
constexpr std::string_view countries[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                          "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL",
                                          "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

std::unique_ptr<GdprManager> instance;

SettingsStore& settings() {
    return *SettingsStore::getInstance();
}

}  // namespace

GdprManager* GdprManager::getInstance() {
    if (!instance) {
        instance = std::make_unique<GdprManager>();
        instance->init();
    }
    return instance.get();
}

void GdprManager::purgeGdprManager() {
    instance.reset();
}

// The country is stored afresh for each new instance, so the check goes by where the device is
// now. The answer comes from an earlier run.
bool GdprManager::init() {
    settings().setStringForKey(countryKey, gdpr_getDeviceCountry());
    consentApplies_ = settings().getBoolForKey(agreedKey);
    consentDue_ = false;
    return true;
}

bool GdprManager::checkGdprOn() {
    // The default of true makes a first launch go on to the country check. Once the player has
    // agreed or the country was not listed, the flag is false and the country is no longer looked
    // at.
    if (!settings().getBoolForKey(mustAskKey, true)) return false;

    // A device without a country says "" or "null", and neither is in the list.
    if (!isEuCountry()) {
        setNoEu();
        return false;
    }
    // Set before the player has answered; store then brings it in line with the answer.
    consentApplies_ = true;
    consentDue_ = true;
    return true;
}

bool GdprManager::isEuCountry() const {
    const std::string country = settings().getStringForKey(countryKey);
    // Only as many letters as the code has are compared, so "null" counts as "nu", which matches
    // none.
    return std::ranges::any_of(countries,
                               [&](std::string_view code) { return iequalsPrefix(country, code, code.size()); });
}

void GdprManager::setAgree() {
    store(/*agreed=*/true, /*askAgain=*/false);
}

// Asking again is what brings the question back at the next launch.
void GdprManager::setDisAgree() {
    store(/*agreed=*/false, /*askAgain=*/true);
}

void GdprManager::setNoEu() {
    store(/*agreed=*/false, /*askAgain=*/false);
}

void GdprManager::goDetailView() const {
    constexpr const char* path = "/GdprServer/aosdesc.html";
    const std::string& host = ServiceUrls::get().gdprPage;
    if (host.empty()) return logInfo("No host is configured for the page {}", path);
    gdpr_openUrl(host + path);
}

// Leaves consentDue_ as it is: only a new instance or checkGdprOn changes that.
void GdprManager::store(bool agreed, bool askAgain) {
    settings().setBoolForKey(agreedKey, agreed);
    settings().setBoolForKey(mustAskKey, askAgain);
    consentApplies_ = agreed;
}

}  // namespace dusk
