// The bridge, the sandbox, the preferences and the key map in a real Java VM under -Xcheck:jni, whose warnings would
// be lines that these tests do not expect.

#include <gmock/gmock.h>

#include <regex>

#include "engine/files/Files.h"
#include "platform/Achieve.h"
#include "support/Process.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

std::string runProbe(const std::string& scenario) {
    const auto [exitCode, output] =
        Process::run("sh '" + buildPath("probe/run.sh") + "' " + scenario + " " + files::writablePath());
    EXPECT_EQ(exitCode, 0) << output;
    return output;
}

/// Puts fixed words in place of the clock and of the ids that the build chooses.
std::string normalised(std::string output) {
    const std::pair<std::string, std::string> words[] = {
        {R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)", "TIME"},
        {Achieve::VarToStr(ACHIEVE_TYPE::fullBag), "BAG"},
        {Achieve::VarToStr(ACHIEVE_TYPE::heroLevel), "LEVEL"},
        {LeaderBoard::VarToStr(LEADERBOARD_TYPE::stage), "STAGE"},
        {LeaderBoard::VarToStr(LEADERBOARD_TYPE::dungeon), "DUNGEON"},
        {LeaderBoard::VarToStr(LEADERBOARD_TYPE::defence), "DEFENCE"},
    };
    for (const auto& [pattern, word] : words) output = std::regex_replace(output, std::regex(pattern), word);
    return output;
}

TEST(RealJvm, CarriesEveryMessageAndAnswer) {
    EXPECT_EQ(normalised(runProbe("bridge")), R"(sandbox: sign in
sandbox: set achievement steps "LEVEL" 9
sandbox: unlock achievement "BAG"
sandbox: show achievements
sandbox: sign out
sandbox: submit score "STAGE" 0
sandbox: submit score "DUNGEON" 40
sandbox: submit score "DEFENCE" 0
sandbox: sign in 17
sandbox: show leaderboards
sandbox: purchase 2
sandbox: show banner
sandbox: show middle ad
sandbox: hide banner
sandbox: hide middle ad
sandbox: show interstitial
sandbox: open store page "com.quorvel.tembrook"
sandbox: open publisher page
sandbox: open facebook
sandbox: open youtube
sandbox: open help desk
sandbox: ask support reward "player"
sandbox: share
sandbox: analytics event "Event" "Name" 1
sandbox: timed analytics event "Event" "Timestamp" "TIME" "Name" -1
sandbox: facebook tutorial
sandbox: facebook achievement
sandbox: facebook achievement unlocked
sandbox: intro ended
sandbox: scene entered 1
sandbox: web page terms
sandbox: web page details
sandbox: show rewarded video 8
sandbox: set achievement steps "LEVEL" 9
sandbox: unlock achievement "BAG"
got: signed in true
got: signed in false
sandbox: set achievement steps "LEVEL" 9
got: signed in true
got: cloud 흑마법사 😈
sandbox: show leaderboards
got: purchase 2 sandbox-order-1
got: support -1
got: video 8
got: purchase failed
got: pending 😈
got: consume failed
got: 6 prices, video ready true
got: ko KR ko com.quorvel.tembrook ko KR
sandbox: set achievement steps "LEVEL" 9
The Java method sendMsg threw an exception
)");
}

TEST(RealJvm, KeepsPreferencesAcrossRuns) {
    EXPECT_EQ(runProbe("preferences"), "true 5 -1 []\n");
    EXPECT_EQ(runProbe("preferences"), "false -6 0.1 [=😈]\n");
}

TEST(RealJvm, TurnsKeysIntoFingers) {
    EXPECT_EQ(runProbe("keys"),
              "down 133,125\nmove 253,125\n"                          // right
              "down 1131,67\n"                                        // and 7
              "cancel 253,125\ndown 133,125\nmove 217.853,209.853\n"  // and up
              "cancel 217.853,209.853\ndown 133,125\nmove 133,245\n"  // right released
              "cancel 1131,67\ndown 555,67\n"                         // 1 takes over from 7
              "cancel 555,67\ndown 1131,67\n"                         // and hands back
              "cancel 1131,67\ncancel 133,245\n"
              // A pad moved inwards stands where the pause menu has placed it, or the battle at its start.
              "down 185.8,125\nmove 185.8,245\ncancel 185.8,245\n"
              "sandbox: scene entered 1\n"
              "down 164.68,125\nmove 164.68,5\ncancel 164.68,5\n"
              "down 185.8,125\nmove 185.8,245\ncancel 185.8,245\n");
}

}  // namespace
}  // namespace dusk
