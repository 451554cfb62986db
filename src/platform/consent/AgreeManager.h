#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"

namespace dusk {

/// The terms-consent gate of Korean-language devices. It decides at launch whether the player must accept the terms
/// of service and the privacy policy, and asks the publisher from time to time whether their version has changed.
///
/// A version check that fails, or whose reply is malformed, changes nothing.
class AgreeManager {
public:
    static AgreeManager* getInstance();
    /// Destroys the instance; a reply that is still on its way is dropped.
    static void closeInstance();

    /// Whether the consent screen is due at this launch. Starts a version check when one is due.
    bool is_AgreeSceneView();

    /// Asks for the current policy version, and hands the reply to `json_proc`.
    void cdn_connect();
    /// Applies a version reply. A version other than the accepted one makes consent due at the next launch.
    void json_proc(std::string_view text);
    /// Stores the player's consent, to the version of the reply if there was one.
    void cdn_data_save();

    void click_service_policy() const;
    void click_personal_policy() const;

    /// The time of this launch's check, as decimal Unix seconds.
    std::string get_nowTimeString() const { return std::to_string(now_); }

private:
    struct Policy {
        int version = 0;
        int checkDays = 0;
    };
    enum class Reply { none, applied, savedWithout };

    void openPolicyPage(std::string_view path) const;

    std::string packageName_;
    Policy stored_;
    Policy remote_;
    std::int64_t now_ = 0;
    Reply reply_ = Reply::none;
    bool consentDue_ = false;
    HttpClient::Request request_;
};

}  // namespace dusk
