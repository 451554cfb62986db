/*
 * Plays one run of the game with random actions, checks the game between them, and ends the
 * process with an exit code. `run` starts the game, compares the save that the last run carried
 * over, then alternates `act` and `look` until the frames are used up, the game ends or a fault
 * turns up. Runs are linked through files in the writable folder, which hold the wall clock, the
 * last saved game and the report. The ways out write those files first and then call `_exit`, so
 * no destructor runs.
 */
#include "monkey/Life.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "autoplay/Pilot.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "monkey/Advance.h"
#include "monkey/Checks.h"
#include "monkey/Screen.h"
#include "state/expeditions/ExpdManager.h"
#include "state/save/GameDataManager.h"
#include "support/Finder.h"
#include "support/GameTest.h"
#include "support/MoreGamesServer.h"
#include "world/World.h"

namespace dusk::monkey {
namespace {

using Type = FakeJava::Type;
using Answer = FakeJava::Answer;

/// How long one screen may stay before the monkey makes sure that it can be left.
constexpr std::uint64_t stuckFrames = 60 * 90;
/// How long a battle may take before the same.
constexpr std::uint64_t battleFrames = 60 * 600;
/// How long a try to leave it waits for the screen to change.
constexpr int probeFrames = 45;
// Random touch points and the grid of `probeWhenStuck` are laid out within this size.
constexpr Size window{1200, 640};

// Holds the slot number on its first line and the text of `savedGame` after it. One run writes it,
// and the next one compares it and removes it.
constexpr const char* carriedSaveFile = "monkey-saved";
constexpr const char* clockFile = "monkey-clock";

struct Device {
    const char* language;
    const char* country;
};
constexpr Device devices[] = {{"en", "US"},  {"ko", "KR"},  {"de", "DE"}, {"ja", "JP"}, {"fr", "FR"},
                              {"zhs", "CN"}, {"zht", "TW"}, {"es", "ES"}, {"pt", "BR"}, {"en", "GB"}};

// A file that is not there reads as empty text, which the callers take to mean that no earlier run
// left anything.
std::string readWritable(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(files::writablePath(name), std::ios::binary).rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before an `_exit`, which would not flush a stream still open.
void writeWritable(const std::string& name, const std::string& text) {
    std::ofstream(files::writablePath(name), std::ios::binary) << text;
}

/// A seed of an even number starts from a save that is far along; an odd one from a new install.
bool startsAdvanced(std::uint64_t seed) {
    return seed % 2 == 0;
}

// The player of one run. His choices are drawn from `chance_`, so a draw added, dropped or moved
// changes the game that a given seed plays from there on.
class Monkey {
public:
    // Each run of a seed gets a generator seed of its own: seed 2 with number 1 gives 2,000,007.
    // The arithmetic is unsigned and wraps for very large seeds.
    explicit Monkey(const Life& life) : life_(life), chance_(life.seed * 1'000'003 + life.number) {}

    [[noreturn]] void run() {
        const std::string wall = readWritable(clockFile);
        // Set before the game is created, so that it starts at the wall time at which the last run
        // stopped, clock jumps included.
        if (!wall.empty()) clocks::setWall(std::stoll(wall));
        random::seed(life_.seed * 7919 + life_.number);
        setLogSink([this](LogLevel level, std::string_view line) {
            // Only the first missing asset is kept. The sink does not end the run itself; the next
            // `look` turns the text into a fault.
            if (level == LogLevel::missing && missing_.empty()) missing_ = line;
            if (level != LogLevel::info || life_.verbose) std::cerr << line << '\n';
        });

        game_ = new WholeGame;
        player().onStall = [this](const std::string& fault) { fail(fault); };
        // Halving the seed first keeps the device apart from the parity, which decides on an
        // advanced start: seeds 6 and 7 both give index 3, Japanese, yet only 6 starts advanced.
        const Device& device = devices[life_.seed / 2 % std::size(devices)];
        game_->java.language = device.language;
        game_->java.country = device.country;
        // Some runs are online, with a more-games catalogue to show.
        if (oneIn(2)) {
            moreGames_ = new MoreGamesServer;
            moreGames_->startService(game_->java);
        }
        game_->start();
        // The budget, the report and the fault text count from here, which leaves out the frames
        // that the start took.
        firstFrame_ = frame();
        checkCarriedSave();
        advancePending_ = life_.number == 0 && startsAdvanced(life_.seed);
        // These traits are drawn once and hold for the whole run. The pilot needs a fighting run,
        // so about one run in four uses it.
        fights_ = oneIn(2);
        pilots_ = fights_ && oneIn(2);
        cloudy_ = oneIn(3);
        patient_ = oneIn(2);

        // `act` chooses by `screen_`, so the first look must come before the first action.
        look();
        while (frame() - firstFrame_ < static_cast<std::uint64_t>(life_.frames)) {
            act();
            look();
            // The tables are there once the intro has loaded them.
            if (advancePending_ && (screen_.scene == "TitleAniScene" || screen_.scene == "ProfileScene")) {
                advancePending_ = false;
                prepareAdvancedSave();
            }
            if (WholeGame::hasEnded()) break;
            // An ordinary screen gets 5,400 frames and a battle 36,000. When the probe gets away,
            // the `look` inside it has already restarted the count for the new screen.
            if (frame() - sameSince_ > (fighting() ? battleFrames : stuckFrames)) probeWhenStuck();
        }
        finish();
    }

private:
    Player& player() { return game_->player; }
    FakeJava& java() { return game_->java; }
    static std::uint64_t frame() { return Director::getInstance().getTotalFrames(); }

    // Both ends are included, so an index into a list goes up to size - 1. `high` must not be
    // below `low`, hence the callers test for empty lists first.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance_); }
    bool oneIn(int count) { return between(1, count) == 1; }
    float unit() { return std::uniform_real_distribution<float>(0, 1)(chance_); }

    void note(std::string action) {
        if (life_.verbose) std::cout << frame() << ": " << action << " on " << screen_.name() << std::endl;
        // The last 16 actions are kept for the fault text, whether or not the run is verbose.
        recent_.push_back(std::to_string(frame()) + " " + std::move(action));
        if (recent_.size() > 16) recent_.pop_front();
    }

    // Starting

    /// The game that the last life saved must come back the same.
    void checkCarriedSave() {
        const std::string carried = readWritable(carriedSaveFile);
        if (carried.empty()) return;
        // Removed before the comparison, so that a fault found here is not met again by the run
        // after this one.
        std::filesystem::remove(files::writablePath(carriedSaveFile));
        note("loads the save of the last run back");
        const std::size_t lineEnd = carried.find('\n');
        const int slot = std::stoi(carried.substr(0, lineEnd));
        GameDataManager& saves = *GameDataManager::sharedManager();
        // `savedGame` stores the game of the current slot, so the carried slot has to be the
        // current one before the two texts can be compared.
        if (saves.getSlotIdx() != slot) saves.selectSlot(slot);
        // File to dictionary, then dictionary to live game. `savedGame` builds the dictionary anew
        // from the live game, so the comparison covers the whole way in and out.
        saves.loadFileToDict(slot);
        saves.loadDictToGame(slot);
        const std::string loaded = savedGame();
        const std::string saved = carried.substr(lineEnd + 1);
        if (loaded != saved) fail("the save of the last run loads back otherwise:\n" + differences(saved, loaded));
    }

    // Makes the advanced save and ends the run at once. The run that follows finds the carried
    // text and checks that the advanced game loads back the same.
    [[noreturn]] void prepareAdvancedSave() {
        GameDataManager& saves = *GameDataManager::sharedManager();
        const int slot = between(0, GameDataManager::slotCount - 1);
        note("advances the game of slot " + std::to_string(slot));
        saves.selectSlot(slot);
        saves.loadDictToGame(slot);
        advanceGame(chance_);
        int away = 0;
        for (const CpExpdArea& area : ExpdManager::get().areas()) away += area.state == CpExpdArea::State::underWay;
        note("has " + std::to_string(away) + " expeditions under way");
        // The title has made its plans with the new game, so the advanced one starts with the next run.
        if (saves.saveGameDataXML()) {
            writeWritable(carriedSaveFile, std::to_string(saves.getSlotIdx()) + "\n" + savedGame());
        }
        writeReport();
        // `_exit` does not flush the C streams, so whatever they still buffer has to go out here.
        std::fflush(nullptr);
        _exit(0);
    }

    // Acting

    Vec2 anyPoint() { return {unit() * window.width, unit() * window.height}; }

    Vec2 somePoint() {
        // Seven rolls in twelve aim at a button, three at a picture and two anywhere. A screen
        // without the wanted kind of target also gets a point anywhere.
        const int roll = between(1, 12);
        const std::vector<Vec2> targets = roll <= 7    ? buttonCentres()
                                          : roll <= 10 ? pictureCentres()
                                                       : std::vector<Vec2>();
        if (targets.empty()) return anyPoint();
        return targets[between(0, static_cast<int>(targets.size()) - 1)];
    }

    /// In some runs the monkey fights: in a battle it leaves the buttons and the back key alone, so that stages end.
    bool fighting() const { return fights_ && screen_.scene == "GameScene" && screen_.popup.empty(); }

    void fight() {
        const std::vector<Vec2> buttons = buttonCentres();
        const Vec2 from =
            buttons.empty() || oneIn(2) ? anyPoint() : buttons[between(0, static_cast<int>(buttons.size()) - 1)];
        if (oneIn(2)) {
            note(fmt::format("fights at {:.0f},{:.0f}", from.x, from.y));
            player().hold(from, unit() * 2);
        } else {
            note(fmt::format("fights from {:.0f},{:.0f}", from.x, from.y));
            player().drag(from, from + Vec2(unit() * 300 - 150, unit() * 200 - 100), 0.1f + unit() * 2, unit());
        }
    }

    /// Plays a while as a middling player would, which wins the easier stages.
    void pilot() {
        // The pilot is bound to the world it is made with. `act` drops it as soon as no battle is
        // on, so a later battle gets a pilot for its own world.
        if (!pilot_) pilot_.emplace(*World::get());
        const int count = between(10, 240);
        note("fights well for " + std::to_string(count));
        for (int i = 0; i < count && fighting(); ++i) {
            pilot_->update();
            player().frames();
            // `fighting` judges by `screen_`, which only `look` refreshes. Without this the pilot
            // would play on after the battle had ended or a popup had opened.
            look();
        }
    }

    void act() {
        if (!fighting()) pilot_.reset();
        // In a battle the pilot takes nine actions in ten in a run that has one. What is left goes
        // to `fight` 19 times in 20, and the rest falls through to the general actions below.
        if (fighting() && pilots_ && !oneIn(10)) return pilot();
        if (fighting() && !oneIn(20)) return fight();
        // The bounds are cumulative and must stay ascending: the share of a branch is its bound
        // less the one before. Holding gets 30 in 1000, for instance, and a roll of 845 jumps the
        // clock.
        const int roll = between(1, 1000);
        if (roll <= 280) {
            const int count = oneIn(8) ? between(60, 400) : between(1, 30);
            note("waits " + std::to_string(count));
            player().frames(count);
        } else if (roll <= 580) {
            const Vec2 point = somePoint();
            note(fmt::format("taps {:.0f},{:.0f}", point.x, point.y));
            player().tap(point);
        } else if (roll <= 640) {
            const Vec2 from = somePoint();
            const Vec2 to = oneIn(2) ? anyPoint() : somePoint();
            note(fmt::format("drags {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
            player().drag(from, to, 0.05f + unit(), oneIn(3) ? unit() : 0);
        } else if (roll <= 670) {
            const Vec2 point = somePoint();
            note(fmt::format("holds {:.0f},{:.0f}", point.x, point.y));
            player().hold(point, unit() * 3);
        } else if (roll <= 730) {
            const Vec2 point = somePoint();
            note(fmt::format("double-taps {:.0f},{:.0f}", point.x, point.y));
            player().doubleTap(point);
        } else if (roll <= 760) {
            useTwoFingers();
        } else if (roll <= 830 && patient_ && !oneIn(8)) {
            // A patient player tries what a screen offers before he leaves it.
            const Vec2 point = somePoint();
            note(fmt::format("taps {:.0f},{:.0f} once or twice", point.x, point.y));
            oneIn(2) ? player().doubleTap(point) : player().tap(point);
        } else if (roll <= 830) {
            // A patient run comes here for one in eight of these rolls, any other run for all of
            // them.
            note("presses back");
            player().back();
        } else if (roll <= 840) {
            goAway();
        } else if (roll <= 850) {
            jumpTheClock();
        } else if (roll <= 930) {
            answerJava(oneIn(4));
        } else if (roll <= 935 && screen_.scene == "StatusScene") {
            // This writes the live game to the real save file as well. On other scenes the same
            // rolls just let a frame pass.
            note("checks the save file");
            if (const std::string fault = checkSaveFile(); !fault.empty()) fail(fault);
        } else {
            player().frames();
        }
    }

    // Presses two fingers, moves them about near the first point, and lifts them in either order.
    // The first to go is cancelled instead of released one time in six.
    void useTwoFingers() {
        const Vec2 first = somePoint();
        const Vec2 second = somePoint();
        note(fmt::format("puts two fingers on {:.0f},{:.0f} and {:.0f},{:.0f}", first.x, first.y, second.x, second.y));
        player().press(first, 0);
        player().frames(between(0, 10));
        player().press(second, 1);
        for (int step = between(0, 20); step > 0; --step) {
            player().moveTo(first + Vec2(unit() * 40 - 20, unit() * 40 - 20), between(0, 1));
        }
        const int firstUp = between(0, 1);
        if (oneIn(6)) {
            player().cancel(firstUp);
        } else {
            player().release(firstUp);
        }
        player().frames(between(0, 20));
        // With fingers numbered 0 and 1 this is the other one, so no touch is left down for the
        // next action.
        player().release(1 - firstUp);
    }

    // Frames go on while the game is in the background, and the clock may jump or the Java side
    // answer before it returns. It is back in front before the next action.
    void goAway() {
        note("goes to the background");
        player().goToBackground();
        player().frames(between(1, 300));
        if (oneIn(2)) jumpTheClock();
        if (oneIn(3)) answerJava(false);
        player().comeToForeground();
    }

    void jumpTheClock() {
        if (oneIn(10)) {
            const int back = between(1, 86'400 * 3);
            note("sets the clock back by " + std::to_string(back) + " s");
            clocks::setWall(clocks::wall() - back);
            return;
        }
        // The spans run from seconds to nine days and are picked evenly, so short and long
        // absences both occur. The jump is a random part of one: 3,700 with a draw of 0.5 gives
        // 1,850 s.
        static constexpr double spans[] = {5, 70, 1'000, 3'700, 86'400, 86'400 * 9};
        const double seconds = spans[between(0, std::size(spans) - 1)] * unit();
        note(fmt::format("jumps the clock by {:.0f} s", seconds));
        clocks::advance(seconds);
    }

    // The Java side

    /// Takes note of what the game asked for since the last look.
    void collectRequests() {
        // `readMessages_` goes on where the last call stopped, so each message is taken once. This
        // relies on the list only growing at its end.
        for (; readMessages_ < java().messages.size(); ++readMessages_) {
            const FakeJava::Message& message = java().messages[readMessages_];
            switch (message.type) {
                case Type::purchase:
                case Type::showRewardedVideo:
                case Type::signIn:
                case Type::askSupportReward: pending_.push_back(message); break;
                case Type::storeCloudSave:
                    if (!message.texts.empty()) cloudTexts_.push_back(message.texts.front());
                    // Keeps the four latest cloud saves, the oldest going first, so a later answer
                    // can bring back an outdated one.
                    if (cloudTexts_.size() > 4) cloudTexts_.erase(cloudTexts_.begin());
                    break;
                default: break;
            }
        }
    }

    // The counter goes up with each call, so ids do not repeat within a run: seed 7 gives
    // order-7-1, then order-7-2.
    std::string orderId() { return "order-" + std::to_string(life_.seed) + "-" + std::to_string(++orders_); }

    /// Answers a request, as the store, the ads or the games service would.
    void answerRequest(const FakeJava::Message& request, bool succeed) {
        // `succeed` rules out the refusals and the silence below. Without it, chance decides
        // between a good answer, a failure and, for some requests, none yet.
        const int value = request.value.value_or(0);
        switch (request.type) {
            case Type::purchase:
                if (succeed || oneIn(2)) {
                    note("buys product " + std::to_string(value));
                    java().answer(Answer::purchased, value, orderId());
                } else if (oneIn(3)) {
                    note("leaves a purchase pending");
                    java().answer(Answer::purchasePending, orderId());
                    // Put back so that a later answer can settle it. With `succeed` this branch is
                    // out of reach, which is what lets the loop in `answerEverything` come to an
                    // end.
                    pending_.push_back(request);
                } else {
                    note("fails a purchase");
                    java().answer(oneIn(4) ? Answer::consumeFailed : Answer::purchaseFailed);
                }
                break;
            case Type::showRewardedVideo:
                note("ends a video");
                // Without `succeed`, one video in four gets no answer at all. The answer carries
                // either the requested value or 0.
                if (succeed || !oneIn(4)) java().answer(Answer::rewardedVideoEnded, oneIn(2) ? value : 0);
                break;
            case Type::signIn:
                note("answers the sign-in");
                java().answer(succeed || oneIn(2) ? Answer::signedIn : Answer::signedOut);
                break;
            case Type::askSupportReward:
                note("answers the support reward");
                java().answer(Answer::supportReward, succeed || oneIn(2) ? std::to_string(between(1, 500)) : "-1");
                break;
            default: break;
        }
    }

    /// Something the Java side says at a moment that nobody expects.
    void answerOutOfTurn() {
        // Twelve equally likely cases, the last one falling to `default`. The values include ones
        // that no request asked for, such as product -1 or a reward that is not a number.
        switch (between(0, 11)) {
            case 0: note("buys out of turn"); return java().answer(Answer::purchased, between(-1, 12), orderId());
            case 1: note("fails a purchase out of turn"); return java().answer(Answer::purchaseFailed);
            case 2: note("ends a video out of turn"); return java().answer(Answer::rewardedVideoEnded, between(0, 12));
            case 3: note("signs in"); return java().answer(Answer::signedIn);
            case 4: note("signs out"); return java().answer(Answer::signedOut);
            case 5: {
                static const char* const rewards[] = {"-1", "0", "30", "1000000", "x", ""};
                note("gives a support reward");
                return java().answer(Answer::supportReward, rewards[between(0, std::size(rewards) - 1)]);
            }
            case 6: note("has a video ready"); return java().answer(Answer::rewardedVideoReady);
            case 7: {
                if (cloudy_ && !cloudTexts_.empty() && !oneIn(4)) {
                    // The next launch may take it in place of what this one saves.
                    cloudAnswered_ = true;
                    note("brings a cloud save");
                    return java().answer(Answer::cloudSave,
                                         cloudTexts_[between(0, static_cast<int>(cloudTexts_.size()) - 1)]);
                }
                note("brings a broken cloud save");
                return java().answer(Answer::cloudSave, oneIn(2) ? "" : "{\"not\": \"a save\"");
            }
            case 8:
                note("sends prices");
                return java().answer(Answer::prices, oneIn(3) ? "" : "$0.99|$4.99|$9.99|€1|¥120");
            case 9:
                note("leaves a purchase pending out of turn");
                return java().answer(Answer::purchasePending, orderId());
            case 10: note("fails to consume"); return java().answer(Answer::consumeFailed);
            default:
                note("confirms an achievement");
                return java().confirmAchievement("achievement_" + std::to_string(between(0, 9)));
        }
    }

    void answerJava(bool outOfTurn) {
        collectRequests();
        // With nothing pending there is no request to answer, so the call turns into an answer out
        // of turn.
        if (outOfTurn || pending_.empty()) return answerOutOfTurn();
        const std::size_t index = between(0, static_cast<int>(pending_.size()) - 1);
        // Copied and erased before it is answered, because `answerRequest` may append to
        // `pending_` and so invalidate a reference into it.
        const FakeJava::Message request = pending_[index];
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
        answerRequest(request, false);
    }

    /// As the real Java side would, sooner or later.
    void answerEverything() {
        collectRequests();
        while (!pending_.empty()) {
            const FakeJava::Message request = pending_.front();
            pending_.erase(pending_.begin());
            answerRequest(request, true);
        }
    }

    // Watching

    void look() {
        collectRequests();
        // Faults are raised here, after an action, rather than where they arise, so the text names
        // the screen of the look before and the actions that led up to it.
        if (!missing_.empty()) fail("missing: " + missing_);
        for (const std::string& fault : {checkBalances(), checkItems()}) {
            if (!fault.empty()) fail(fault);
        }
        const Screen screen = currentScreen();
        if (screen.scene == "StatusScene" && screen.popup.empty()) {
            if (const std::string fault = checkNoStrayItems(); !fault.empty()) fail(fault);
        }
        // Scene, page and popup together make the screen. Any change in them restarts the count
        // towards `probeWhenStuck`.
        if (screen != screen_) {
            screen_ = screen;
            sameSince_ = frame();
        }
        reached_.insert("scene " + screen.scene);
        if (!screen.page.empty()) reached_.insert("page " + screen.page);
        for (const std::string& popup : shownPopups()) reached_.insert("popup " + popup);
        for (const std::string& layer : shownLayers()) reached_.insert("layer " + layer);
    }

    // Gives the screen 45 frames to change. The `look` keeps the checks going during a probe and
    // brings `screen_` up to date.
    bool left(const Screen& stuck) {
        player().frames(probeFrames);
        look();
        return currentScreen() != stuck;
    }

    /// A screen has stayed for long: a tap somewhere or the back key must lead away from it.
    void probeWhenStuck() {
        const Screen stuck = screen_;
        note("makes sure that " + stuck.name() + " can be left");
        // The screen may be waiting for the Java side. All requests are answered favourably before
        // any tap is tried.
        answerEverything();
        if (left(stuck)) return;
        player().back();
        if (left(stuck)) return;
        // A tap may bring out new buttons (a box that opens shows its confirmation): those go first.
        std::deque<Vec2> points;
        std::vector<Vec2> tried;
        const auto addButtons = [&] {
            for (const Vec2 button : buttonCentres()) {
                if (std::ranges::find(tried, button) == tried.end()) points.push_front(button);
            }
        };
        // 24 columns by 16 rows, 384 points in all, which reach places that are no menu item.
        for (float x = 25; x < window.width; x += 50) {
            for (float y = 20; y < window.height; y += 40) points.emplace_back(x, y);
        }
        addButtons();
        // A button that moves has a new centre each time and would be added without end, so the
        // taps are limited to 2000.
        while (!points.empty() && tried.size() < 2000) {
            const Vec2 point = points.front();
            points.pop_front();
            tried.push_back(point);
            player().tap(point);
            if (left(stuck)) return;
            addButtons();
        }
        std::string shown;
        for (const std::string& text : shownTexts()) shown += " \"" + text + "\"";
        fail("neither a tap nor the back key leaves " + stuck.name() + "; it reads" + shown + "\n" + describeTree());
    }

    // Ending

    void writeReport() {
        std::string text = std::to_string(frame() - firstFrame_) + "\n";
        for (const std::string& name : reached_) text += name + "\n";
        writeWritable(report::file, text);
        // Goes with each report, also after a fault, so the next run continues from this wall
        // time.
        writeWritable(clockFile, std::to_string(clocks::wall()));
    }

    // Does not return, so callers need no way to carry on after a fault. `look` and the stall
    // callback both end the run through it.
    [[noreturn]] void fail(const std::string& fault) {
        std::string text = fmt::format("fault in run {} at frame {}, on {}: {}\nlast actions:\n", life_.number,
                                       frame() - firstFrame_, screen_.name(), fault);
        for (const std::string& action : recent_) text += "  " + action + "\n";
        writeWritable(report::faultFile, text);
        writeReport();
        // Flushed by hand, as `_exit` would drop what the stream still holds.
        std::cout << text << std::flush;
        _exit(3);
    }

    [[noreturn]] void finish() {
        // The game is carried over only from StatusScene, and not once a cloud save has been
        // brought, since the next launch may rightly load that instead. Otherwise no carried file
        // is left and the next run compares nothing.
        if (screen_.scene == "StatusScene" && !cloudAnswered_ && !WholeGame::hasEnded()) {
            GameDataManager& saves = *GameDataManager::sharedManager();
            if (saves.saveGameDataXML()) {
                writeWritable(carriedSaveFile, std::to_string(saves.getSlotIdx()) + "\n" + savedGame());
            }
        }
        writeReport();
        std::fflush(nullptr);
        _exit(0);
    }

    Life life_;
    std::mt19937_64 chance_;
    WholeGame* game_ = nullptr;
    MoreGamesServer* moreGames_ = nullptr;  ///< Never taken down: the process ends as a killed game does.
    std::uint64_t firstFrame_ = 0;
    std::string missing_;
    // The screen as of the last `look`, not necessarily the one shown now.
    Screen screen_;
    std::uint64_t sameSince_ = 0;
    std::set<std::string> reached_;
    std::deque<std::string> recent_;
    std::size_t readMessages_ = 0;
    // Requests of the game still without a final answer, oldest first except for purchases put
    // back as pending.
    std::vector<FakeJava::Message> pending_;
    std::vector<std::string> cloudTexts_;
    bool cloudAnswered_ = false;
    bool cloudy_ = false;  ///< Whether the cloud brings back saves in this run.
    bool advancePending_ = false;
    bool fights_ = false;
    bool pilots_ = false;
    bool patient_ = false;
    std::optional<autoplay::Pilot> pilot_;
    int orders_ = 0;
};

}  // namespace

void playLife(const Life& life) {
    Monkey(life).run();
}

}  // namespace dusk::monkey
