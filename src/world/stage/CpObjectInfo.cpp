/*
 * Couples the count of a placement's spawned objects to its spawn rate, which falls with each
 * addition if the placement asks for it and returns to the base on a reset.
 */
#include "world/stage/CpObjectInfo.h"

#include <algorithm>
#include <utility>

#include "data/objects/BaseObject.h"
#include "engine/core/Saturate.h"
#include "world/stage/CpStageTrigger.h"

namespace dusk {
namespace {

constexpr float rateLostPerGrade = 0.01f;

}  // namespace

CpObjectInfo::CpObjectInfo(ObjectInfo info, float nextTime, float count)
    : info(std::move(info)), nextTime(nextTime), rate(this->info.baseRate) {
    // Calls the base version on purpose: the initial count is taken over without lowering the
    // rate.
    for (int i = toInt(count); i > 0; --i) RegenCountObject::cpRegenCountAdd();
}

void CpObjectInfo::cpRegenCountAdd() {
    RegenCountObject::cpRegenCountAdd();
    if (info.rateFalls && info.object) {
        rate = std::max(rate - info.object->getStatValue(Stat::grade) * rateLostPerGrade, 0.0f);
    }
}

void CpObjectInfo::cpRegenCountReset() {
    RegenCountObject::cpRegenCountReset();
    rate = info.baseRate;
}

bool CpObjectInfo::isWaiting() const {
    return link && !link->fired;
}

}  // namespace dusk
