#pragma once

#include <functional>
#include <string>

namespace dusk {

/// Plays one run of the game in a forked process, so that a test can check what survives a restart: the next launch
/// finds the same writable folder, fresh singletons, and the wall clock where this one left it. The process ends
/// abruptly, as a killed game does. A failed check or a crash in it fails the test, and the answer is then false.
///
///     launch([] { Player player; ...; carry("gold", std::to_string(gold())); });
///     clocks::advance(3600);
///     launch([] { Player player; ...; EXPECT_EQ(std::to_string(gold()), carried("gold")); });
///
/// The test's own process must leave the engine and the game alone: use a plain TEST, and build the player and the
/// fakes inside the launch.
bool launch(const std::function<void()>& play);

/// Notes a text for the test and its later launches.
void carry(const std::string& key, const std::string& text);
/// Empty for a key that was never noted.
std::string carried(const std::string& key);

}  // namespace dusk
