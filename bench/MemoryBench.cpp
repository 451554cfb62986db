// Whether the game holds on to memory from one trip to the battle to the next.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <limits>
#include <string>

#include "StarterGame.h"
#include "battle/GameScene.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/map/MapSelectNode.h"
#include "hub/map/SlotSprite.h"
#include "hub/scene/StatusScene.h"
#include "support/FakeJava.h"
#include "support/HubGame.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"
#include "world/World.h"
#include "world/hero/Inventory.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

constexpr int rounds = 200;
constexpr int settledRound = 10;
constexpr int heroLevel = 20;
/// Both were cleared before, so the first is won again and again and the second is open to be left.
constexpr int wonStage = 2;
constexpr int leftStage = 3;
constexpr float playSeconds = 3;
constexpr int stageEndTaps = 60;
constexpr double kibibyte = 1024.0;
constexpr double mebibyte = kibibyte * kibibyte;

/// What malloc has handed out and not had back, mapped blocks included.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

SlotSprite* slotUnder(Node* node, const Stage& stage) {
    if (auto* slot = dynamic_cast<SlotSprite*>(node)) return &slot->getStage() == &stage ? slot : nullptr;
    for (const auto& child : node->getChildren()) {
        if (SlotSprite* slot = slotUnder(child, stage)) return slot;
    }
    return nullptr;
}

/// A game at level 20 with a full bag that plays from the hub into a stage and back, with every scene built by the
/// game's factories.
class Rounds {
public:
    Rounds() {
        loadStarterGame();
        hubGame::setLevel(heroLevel);
        hubGame::clearStages(StageKind::normal, leftStage - 1);
        hubGame::setTutorialsSeen(true);
        // A bag with room would grow by an item a win, which is no leak.
        hubGame::fillBag(Inventory::cellCount);

        WyFadeTransition* transition = WyFadeTransition::sharedManager();
        transition->setSceneFactory(ReservedClassType::hub, StatusScene::scene);
        transition->setSceneFactory(ReservedClassType::battle, GameScene::scene);
        player.show(StatusScene::scene());
        player.settle();
    }
    ~Rounds() { player.show(Scene::create()); }

    /// Empty when the round went as a player's would; else what went wrong.
    std::string play(int round, bool rasterising) {
        const bool wins = round % 2 == 0;
        if (std::string problem = startStage(wins ? wonStage : leftStage); !problem.empty()) return problem;
        player.wait(playSeconds);
        // The first rasterised frame decodes the battle's pictures.
        if (rasterising) player.look();
        if (std::string problem = wins ? win() : leave(); !problem.empty()) return problem;
        if (!arrive(ReservedClassType::hub)) return "the hub does not come back";
        if (rasterising) player.look();
        forgetWhatTheFakesNoted();
        return {};
    }

private:
    FakeJava java;
    RecordingAudio& audio = RecordingAudio::install();
    Player player;

    std::string startStage(int number) {
        if (!player.sees("g_button_label_stage")) return "the hub shows no way to the map";
        player.tap("g_button_label_stage");
        player.settle();

        auto* hub = player.findNode<StatusScene>();
        const Stage& stage = StageManager::get()->normalStages.at(number - 1);
        SlotSprite* slot = hub ? slotUnder(hub->getMapPage(), stage) : nullptr;
        if (!slot) return "the map shows no stage " + std::to_string(number);
        player.tap(slot->convertToWorldSpace({}));
        player.settle();
        // The map warns of the full bag before every start.
        if (player.sees("g_item_inventory_full")) {
            player.tap("g_yes");
            player.settle();
        }
        if (!player.sees("g_start")) return "stage " + std::to_string(number) + " offers no start";
        player.tap("g_start");
        if (!arrive(ReservedClassType::battle)) return "the battle does not come";
        if (!player.waitUntil([] { return World::get()->state == WorldState::playing; })) return "the stage stays idle";
        return {};
    }

    std::string win() {
        World::get()->victory();
        for (int tap = 0; tap < stageEndTaps && !transition().isChanging(); ++tap) {
            player.wait(0.5f);
            if (player.sees("g_confirm")) {
                player.tap("g_confirm");
            } else if (player.sees("reward_box_cover.png")) {
                player.tap("reward_box_cover.png");
            } else {
                player.tap({600, 500});
            }
        }
        return transition().isChanging() ? "" : "the stage-end screen does not end";
    }

    std::string leave() {
        for (const char* button : {"button_pause.png", "option_menu_en.png", "g_yes"}) {
            if (!player.sees(button)) return std::string("the way out lacks ") + button;
            player.tap(button);
            player.settle();
        }
        return {};
    }

    bool arrive(ReservedClassType scene) {
        return player.waitUntil([&] { return !transition().isChanging(); }) && transition().getCurrentType() == scene;
    }

    static WyFadeTransition& transition() { return *WyFadeTransition::sharedManager(); }

    /// The fakes keep every message and sound for a test to look at, each cloud save among them: a few megabytes in
    /// ten rounds that the game itself no longer holds.
    void forgetWhatTheFakesNoted() {
        java.messages.clear();
        java.openedUrls.clear();
        audio.effects.clear();
    }
};

/// The lowest of a run of readings.
class LowWater {
public:
    void note(double value) { lowest_ = std::min(lowest_, value); }
    double lowest() const { return lowest_; }

private:
    double lowest_ = std::numeric_limits<double>::max();
};

/// 200 rounds of hub and battle, every other one won and the rest left through the pause menu. The heap and the
/// texture memory after round 200 should be within 1 MiB of where they were after round 10.
///
/// Without rasterising, the heap is the game's own. With one rasterised frame in each scene, which decodes its
/// pictures, the software GL driver's pools come and go by up to 17 MiB from one frame to the next, so the lowest
/// reading of rounds 1 to 10 is also compared with that of rounds 191 to 200.
void hubAndBattleRounds(benchmark::State& state) {
    const bool rasterising = state.range(0) != 0;
    for (auto _ : state) {
        Rounds game;
        LowWater early;
        LowWater late;
        double heapSettled = 0;
        double texturesSettled = 0;
        for (int round = 1; round <= rounds; ++round) {
            if (const std::string problem = game.play(round, rasterising); !problem.empty()) {
                return state.SkipWithError(("round " + std::to_string(round) + ": " + problem).c_str());
            }
            const double heap = heapBytes();
            if (round <= settledRound) early.note(heap);
            if (round > rounds - settledRound) late.note(heap);
            if (round == settledRound) {
                heapSettled = heap;
                texturesSettled = static_cast<double>(Texture::totalBytes());
            }
        }
        const double heap = heapBytes();
        const double textures = static_cast<double>(Texture::totalBytes());
        state.counters["heapMiB10"] = heapSettled / mebibyte;
        state.counters["heapMiB200"] = heap / mebibyte;
        state.counters["heapGrowthKiB"] = (heap - heapSettled) / kibibyte;
        state.counters["lowHeapGrowthKiB"] = (late.lowest() - early.lowest()) / kibibyte;
        state.counters["textureMiB10"] = texturesSettled / mebibyte;
        state.counters["textureMiB200"] = textures / mebibyte;
        state.counters["textureGrowthKiB"] = (textures - texturesSettled) / kibibyte;
        state.counters["cachedTextures"] = static_cast<double>(TextureCache::getInstance().size());
        state.counters["bagItems"] = static_cast<double>(World::get()->hero->inventory.bagCount());
    }
}
BENCHMARK(hubAndBattleRounds)->ArgName("rasterising")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dusk
