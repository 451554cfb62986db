#pragma once

/// Measures of the battlefield and its clock. Lengths are in design pixels, times in seconds of game time.
namespace dusk::field {

constexpr float stepSeconds = 0.033333335f;
constexpr float stepsPerSecond = 30;

/// The strip of ground that objects stand on.
constexpr float groundBottom = 236;
constexpr float groundTop = 600;
/// How far from either end of the stage a side has its home.
constexpr float homeMargin = 84.48f;

/// Where the hero stands at the start of a stage and after a revive.
constexpr float heroReviveX = 190.08f;
constexpr float heroReviveY = 400;

/// Differences below this count as none.
constexpr float epsilon = 0.000001f;

/// Skill ranges are written in table units, each this many pixels long.
constexpr float rangeUnit = 2;

constexpr int playerTeam = 0;
constexpr int foeTeam = 1;

}  // namespace dusk::field
