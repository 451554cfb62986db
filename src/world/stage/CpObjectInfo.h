#pragma once

#include "data/stages/ObjectInfo.h"
#include "data/stages/RegenCountObject.h"

namespace dusk {

struct CpStageTrigger;

/// A placement during one play of its stage: when it spawns next, and how many of its objects are alive.
class CpObjectInfo : public RegenCountObject {
public:
    /// The two values of `nextTime` that are not moments.
    static constexpr float unscheduled = 0;
    static constexpr float exhausted = -1;

    explicit CpObjectInfo(ObjectInfo info, float nextTime = unscheduled, float count = 0);

    /// With `info.rateFalls`, each spawn lowers the rate by a hundredth of the object's grade.
    void cpRegenCountAdd() override;
    void cpRegenCountReset() override;

    /// Whether it is linked to a trigger that has not fired.
    bool isWaiting() const;
    bool isExhausted() const { return nextTime == exhausted; }

    ObjectInfo info;
    float nextTime;
    const CpStageTrigger* link = nullptr;
    float rate;
};

}  // namespace dusk
