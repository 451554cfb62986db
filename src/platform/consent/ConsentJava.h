#pragma once

#include <string>

// What the two consent gates ask of the Java side. A method that is missing gives "" or does nothing.

namespace dusk {

std::string agm_getDeviceLanguage();
std::string agm_getPackageName();
void agm_openUrl(const std::string& url);

std::string gdpr_getDeviceCountry();
std::string gdpr_getDeviceLanguage();
void gdpr_openUrl(const std::string& url);

}  // namespace dusk
