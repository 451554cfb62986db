/*
 * Decides from three stored settings whether the terms must be accepted: the time of the last
 * check, the accepted version and the days between checks. The launch check takes a snapshot of
 * them and may start a request. Its reply and the player's consent can come in either order, and
 * the reply state records which was first. A stored version of 0 means that consent is due.
 */
#include "platform/consent/AgreeManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/settings/SettingsStore.h"
#include "platform/PlatformText.h"
#include "platform/ReplyReader.h"
#include "platform/ServiceUrls.h"
#include "platform/consent/ConsentJava.h"

namespace dusk {
namespace {

constexpr std::string_view savedTimeKey = "AGREE_SAVETIME";
constexpr std::string_view versionKey = "POLICY_VER";
constexpr std::string_view checkDaysKey = "CDN_CHKDAY";

constexpr std::string_view platform = "aos";
constexpr int offlineVersion = 20220101;
constexpr int defaultCheckDays = 7;
constexpr std::int64_t secondsPerDay = 86'400;

std::unique_ptr<AgreeManager> instance;

SettingsStore& settings() {
    return *SettingsStore::getInstance();
}

}  // namespace

AgreeManager* AgreeManager::getInstance() {
    if (!instance) instance = std::make_unique<AgreeManager>();
    return instance.get();
}

void AgreeManager::closeInstance() {
    instance.reset();
}

bool AgreeManager::is_AgreeSceneView() {
    // Devices in other languages leave here, before any setting is read or request sent.
    if (!iequalsPrefix(agm_getDeviceLanguage(), "ko", 2)) return false;

    *this = {};
    packageName_ = agm_getPackageName();
    now_ = clocks::wall();
    stored_ = {settings().getIntegerForKey(versionKey), settings().getIntegerForKey(checkDaysKey)};
    const std::int64_t savedTime = parseInt64(settings().getStringForKey(savedTimeKey));

    // A zero in any of the three settings counts as no consent.
    consentDue_ = savedTime == 0 || stored_.version == 0 || stored_.checkDays == 0;
    // With 7 days the interval is 604,800 s, so a check saved at 1,000,000 is due again from
    // 1,604,800 on. When consent is due the version is asked for regardless, so that the player
    // can accept the current one.
    if (consentDue_ || savedTime <= now_ - stored_.checkDays * secondsPerDay) cdn_connect();
    return consentDue_;
}

void AgreeManager::cdn_connect() {
    const std::string& endpoint = ServiceUrls::get().contentDelivery;
    if (endpoint.empty()) return;
    request_ = HttpClient::getInstance()->get(endpoint + "/policy_ver_check/policy.json",
                                              [this](const HttpResponse& response) {
                                                  if (response.isOk()) json_proc(response.body);
                                              });
}

void AgreeManager::json_proc(std::string_view text) {
    ReplyReader reader(text);
    // Both members are read before the validity test, which covers only what has been read. A
    // reply without "chkday" gets 7 days.
    const Policy remote{reader.number(reader.root(), "version", 0),
                        reader.number(reader.root(), "chkday", defaultCheckDays)};
    if (!reader.isValid()) return;
    remote_ = remote;

    // Only a reply that comes before the consent is applied. If consent is due, it just waits in
    // remote_ for cdn_data_save. If not, a changed version is stored as 0: accepted 3 and received
    // 4 give 0, and the next launch asks. After a consent without a reply, the stored version
    // stays until a later check compares it.
    if (reply_ == Reply::none) {
        reply_ = Reply::applied;
        if (!consentDue_ && remote_.version != stored_.version) {
            settings().setIntegerForKey(versionKey, 0);
        } else if (!consentDue_) {
            settings().setIntegerForKey(checkDaysKey, remote_.checkDays);
        }
    }
    // A failed or malformed reply never gets this far, so the old time stays and the next launch
    // checks again.
    settings().setStringForKey(savedTimeKey, get_nowTimeString());
}

void AgreeManager::cdn_data_save() {
    Policy accepted = remote_;
    // Without an applied reply there is no version to accept, so the built-in one is stored. The
    // time has to be saved here too, which json_proc has otherwise done.
    if (reply_ != Reply::applied) {
        reply_ = Reply::savedWithout;
        accepted = {offlineVersion, defaultCheckDays};
        settings().setStringForKey(savedTimeKey, get_nowTimeString());
    }
    settings().setIntegerForKey(versionKey, accepted.version);
    settings().setIntegerForKey(checkDaysKey, accepted.checkDays);
}

void AgreeManager::click_service_policy() const {
    openPolicyPage("/terms");
}

void AgreeManager::click_personal_policy() const {
    openPolicyPage("/personal");
}

void AgreeManager::openPolicyPage(std::string_view path) const {
    const std::string& host = ServiceUrls::get().policyPages;
    if (host.empty()) return logInfo("No host is configured for the page {}", path);
    agm_openUrl(fmt::format("{}{}?game={}&lang=ko&os={}", host, path, packageName_, platform));
}

}  // namespace dusk
