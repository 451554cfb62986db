#pragma once

#include <gmock/gmock.h>

#include "support/HeadlessBattle.h"
#include "support/LogCapture.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/Stage.h"

namespace dusk {

/// The fixture of the battle rules: fill `tables`, call `start`, then place objects and step.
/// The hero starts at (190.08, 400); a default object has size 20 and speed 100.
class BattleTest : public testing::Test, public HeadlessBattle {
public:
    LogCapture log;
};

}  // namespace dusk
