/*
 * Turns a pair of numbers into a blend function, and replaces the pair as a whole if either number
 * is unknown.
 */
#include "engine/render/BlendFunc.h"

#include "engine/core/Log.h"

namespace dusk {
namespace {

// The factors are two lone values and one unbroken run, so 1 and 770 pass while 2 and 776 do not.
// The casts in fromNumbers rely on this.
bool isFactor(int number) {
    return number == static_cast<int>(BlendFactor::zero) || number == static_cast<int>(BlendFactor::one) ||
           (number >= static_cast<int>(BlendFactor::srcColor) &&
            number <= static_cast<int>(BlendFactor::oneMinusDstColor));
}

}  // namespace

BlendFunc BlendFunc::fromNumbers(int src, int dst) {
    if (isFactor(src) && isFactor(dst)) return {static_cast<BlendFactor>(src), static_cast<BlendFactor>(dst)};
    logError("unknown blend function ({}, {})", src, dst);
    return normal();
}

}  // namespace dusk
