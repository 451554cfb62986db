#pragma once

/// The order in which the HUD's children are drawn. What is not named here lies at 0, under the frame.
namespace dusk::hudZ {

constexpr int frame = 1001;
constexpr int gauges = 1002;
constexpr int numbers = 1003;
constexpr int darkGlow = 1004;
constexpr int tutorial = 1006;
constexpr int skillButtons = 5000;
constexpr int popups = 10000;
constexpr int shop = 100000;

}  // namespace dusk::hudZ
