/*
 * Builds the service addresses from the build settings on first use and shares that one set with
 * all callers.
 */
#include "platform/ServiceUrls.h"

#include "BuildSettings.h"

namespace dusk {
namespace {

std::string urlOf(std::string scheme, std::string_view host, std::string_view port = {}) {
    return host.empty() ? "" : scheme.append(host).append(port);
}

}  // namespace

ServiceUrls& ServiceUrls::get() {
    static ServiceUrls urls{
        .contentDelivery = urlOf("https://", buildSettings::contentHost),
        .policyPages = urlOf("https://", buildSettings::policyHost),
        .gdprPage = urlOf("http://", buildSettings::gdprHost, ":33364"),
    };
    return urls;
}

}  // namespace dusk
