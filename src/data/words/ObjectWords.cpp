#include "data/words/ObjectWords.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view gameObjectTypeWords[] = {"",         "normal",   "projectile",  "hero",
                                                    "illusion", "building", "normalNotCnt"};
static_assert(std::size(gameObjectTypeWords) == GameObjectType::normalNotCnt + 1);

constexpr std::string_view gameObjectStateWords[] = {"", "stand", "move", "attack", "recover", "dead"};
static_assert(std::size(gameObjectStateWords) == GameObjectState::dead + 1);

constexpr std::string_view aITypeWords[] = {"normal", "heroFirst", "buildingFirst", "heroOnly", "buildingOnly"};
static_assert(std::size(aITypeWords) == AIType::buildingOnly + 1);

constexpr std::string_view objectConditionWords[] = {"",
                                                     "attack",
                                                     "heal",
                                                     "hit",
                                                     "miss",
                                                     "dodge",
                                                     "resist",
                                                     "tickResist",
                                                     "",
                                                     "critical",
                                                     "tick",
                                                     "kill",
                                                     "stun",
                                                     "knockBack",
                                                     "damaged",
                                                     "meAttack",
                                                     "meHeal",
                                                     "meHit",
                                                     "meMiss",
                                                     "meDodge",
                                                     "meResist",
                                                     "meTickResist",
                                                     "",
                                                     "meCritical",
                                                     "meTick",
                                                     "meKill",
                                                     "meStun",
                                                     "meKnockBack",
                                                     "meDamaged",
                                                     "enemyKilled",
                                                     "friendlyKilled",
                                                     "start",
                                                     "harmfulMagic",
                                                     "dead",
                                                     "energy",
                                                     "expUp",
                                                     "levelUp",
                                                     "darkLevelUp",
                                                     "darkLevelChange",
                                                     "move",
                                                     "live",
                                                     "rebirth",
                                                     "dungeonRebirth",
                                                     "spellCharge",
                                                     "spellChargeComplete",
                                                     "summon",
                                                     "summoned",
                                                     "backwardStepStart",
                                                     "chargePointValue",
                                                     "backwardStep",
                                                     "lifeRateBelow",
                                                     "lifeRateAbove",
                                                     "manaRateBelow",
                                                     "manaRateAbove"};
static_assert(std::size(objectConditionWords) == ObjectCondition::manaRateAbove + 1);

}  // namespace

GameObjectType::Type GameObjectType::strToVar(std::string_view word) {
    return Type(valueOfWord(gameObjectTypeWords, word));
}

GameObjectState::State GameObjectState::strToVar(std::string_view word) {
    return State(valueOfWord(gameObjectStateWords, word));
}

AIType::Type AIType::strToVar(std::string_view word) {
    return Type(valueOfWord(aITypeWords, word));
}

ObjectCondition::Type ObjectCondition::strToVar(std::string_view word) {
    return Type(valueOfWord(objectConditionWords, word));
}

}  // namespace dusk
