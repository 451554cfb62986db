/*
 * Reads a trail's settings from an effect file's dictionary, where numbers may be left empty.
 * Small helpers supply the defaults and limits, and `fromDictionary` puts the results together.
 */
#include "framework/effects/BladeStyle.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "engine/files/Plist.h"
#include "framework/effects/EffectBlend.h"

namespace dusk {
namespace {

constexpr float defaultPointLimit = 50;
constexpr float defaultPopCount = 3;
constexpr float defaultWidth = 32;

}  // namespace

BladeStyle BladeStyle::fromDictionary(const PlistDict& dictionary) {
    // Only an empty text takes the default; a written "0" stays 0.
    const auto number = [&](const std::string& key, float whenEmpty = 0) {
        return dictionary[key].asString().empty() ? whenEmpty : dictionary[key].asFloat();
    };
    // A negative rate becomes 0, which `ThinFade::isOn` counts as off.
    const auto rate = [&](const std::string& key) { return std::max(0.f, number(key)); };
    const auto color = [&](const std::string& key) {
        // The file gives channels from 0 to 1 under joined keys such as "startColorRed". An empty
        // channel is 0, so an empty alpha means fully transparent.
        const auto channel = [&](const char* name) { return toInt<uint8_t>(number(key + name) * 255); };
        return Color4{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };
    // Read first because it is also the default for the end: a start of 40 with an empty end gives
    // an even trail of 40.
    const float startWidth = number("startWidth", defaultWidth);
    return {
        .pointLimit = toInt(number("pointLimit", defaultPointLimit)),
        .popCount = std::max(1, toInt(number("popCount", defaultPopCount))),
        .normalPreDraw = dictionary["normalPreDraw"].asBool(),
        .look = {startWidth, number("endWidth", startWidth), color("startColor"), color("finishColor")},
        .thinFade = {rate("thinFadeStartWidthRate"), rate("thinFadeEndWidthRate"), rate("thinFadeStartAlphaRate"),
                     rate("thinFadeEndAlphaRate")},
        .blend = effectBlend(
            BlendFunc::fromNumbers(dictionary["blendFuncSource"].asInt(), dictionary["blendFuncDestination"].asInt())),
    };
}

}  // namespace dusk
