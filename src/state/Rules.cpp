/*
 * Connects the data loader and the game context to the live game objects. connectRules installs a
 * context that looks its answers up at each call, and registers two callbacks: one builds the
 * models from the loaded tables, the other creates the hero when loading ends.
 */
#include "state/Rules.h"

#include "data/DataReader.h"
#include "engine/core/Immortal.h"
#include "framework/GameContext.h"
#include "state/companions/HiredManManager.h"
#include "state/save/GameDataManager.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

class LiveGameContext : public GameContext {
public:
    int currentSlot() const override { return GameDataManager::sharedManager()->getSlotIdx(); }
    float gameTime() const override { return World::get()->gameTime; }

    std::string wornCostume() const override {
        const GameObject* hero = World::get()->hero;
        // Without a hero the index becomes noCostume, so the next line returns an empty name and
        // never reaches through the null pointer.
        const int index = hero ? hero->getEquippedCostumeIdx() : GameObject::noCostume;
        return index == GameObject::noCostume ? "" : hero->costumes[index].name;
    }
};

void buildLiveModels() {
    TalentTree::get().build();
    HiredManManager::get().build();
    StageManager::get()->load();
}

}  // namespace

void connectRules(std::function<bool()> heroIsInPlay) {
    // Static, because the context is installed by pointer and has to outlive this call.
    static Immortal<LiveGameContext> context;
    GameContext::install(context.get());
    GameDataManager::heroIsInPlay = std::move(heroIsInPlay);
    DataReader::setListener({
        .tablesLoaded = buildLiveModels,
        .loadingEnded = [] { World::get()->createHeroAndSetDefaultSetting(); },
    });
}

}  // namespace dusk
