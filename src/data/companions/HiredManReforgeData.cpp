/*
 * Compares two rolled values as they are shown, after rounding, so that a difference too small to
 * be seen counts as equal.
 */
#include "data/companions/HiredManReforgeData.h"

#include <utility>

#include "data/text/ValueSetting.h"

namespace dusk {

float HiredManReforgeData::changeStatData(float value, Tag tag) {
    return ValueSetting::round(tag == Tag::skill ? value : value * 100);
}

int HiredManReforgeData::compareData(float a, float b, Tag tag) {
    // With a = 8 and b = 10 seconds the swap compares 10 with 8 and answers greater, so the
    // shorter time wins.
    if (tag == Tag::skill) std::swap(a, b);
    const float shownA = changeStatData(a, tag);
    const float shownB = changeStatData(b, tag);
    if (shownA == shownB) return ValueSetting::equal;
    return shownA > shownB ? ValueSetting::greater : ValueSetting::less;
}

}  // namespace dusk
