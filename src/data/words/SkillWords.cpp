#include "data/words/SkillWords.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view rangeWords[] = {
    "me",          "single",   "myRange",       "singleRange", "targetRange", "myParty",
    "singleParty", "position", "positionRange", "penetration", "collision",   "projectilePosition"};
static_assert(std::size(rangeWords) == Range::projectilePosition + 1);

constexpr Word targetTypeWords[] = {{"me", TargetType::me},
                                    {"target", TargetType::target},
                                    {"enemyNotTarget", TargetType::enemyNotTarget},
                                    {"enemy", TargetType::enemy},
                                    {"friendlyNotMe", TargetType::friendlyNotMe},
                                    {"friendly", TargetType::friendly},
                                    {"allNotMe", TargetType::allNotMe},
                                    {"all", TargetType::all},
                                    {"enemyOrigin", TargetType::enemyOrigin},
                                    {"friendlyOrigin", TargetType::friendlyOrigin},
                                    {"attacker", TargetType::attacker},
                                    {"master", TargetType::master},
                                    {"summon", TargetType::summon},
                                    {"myRange", TargetType::myRange}};

constexpr Word attributeWords[] = {
    {"magical", Attribute::magical}, {"physical", Attribute::physical}, {"dark", Attribute::dark},
    {"fire", Attribute::fire},       {"ice", Attribute::ice},           {"divine", Attribute::divine},
    {"nature", Attribute::nature},   {"melee", Attribute::melee},       {"ranged", Attribute::ranged},
    {"curse", Attribute::curse},     {"magic", Attribute::magic},       {"poison", Attribute::poison},
    {"disease", Attribute::disease}};

constexpr std::string_view activeTypeWords[] = {"",           "passive",       "direct",  "casting",
                                                "channeling", "concentration", "disapear"};
static_assert(std::size(activeTypeWords) == ActiveType::disapear + 1);

constexpr std::string_view changeImageTypeWords[] = {"",         "attack1", "attack2", "attack3",    "special1",
                                                     "directed", "omni",    "roar",    "teamChange", "revive"};
static_assert(std::size(changeImageTypeWords) == ChangeImageType::revive + 1);

constexpr std::string_view childSkillConditionWords[] = {
    "", "used", "begin", "finish", "eachChanneling", "end", "projectileEnd", "channeling"};
static_assert(std::size(childSkillConditionWords) == ChildSkillCondition::channeling + 1);

constexpr std::string_view skillElementWords[] = {"",
                                                  "prob",
                                                  "range",
                                                  "minRange",
                                                  "demandMana",
                                                  "demandLife",
                                                  "demandChannelingLife",
                                                  "darkEnergy",
                                                  "spiritEnergy",
                                                  "lifeRateBelow",
                                                  "manaRateBelow",
                                                  "targetNum",
                                                  "noCasting",
                                                  "moveCasting",
                                                  "noHaste",
                                                  "coolTime",
                                                  "castingTime",
                                                  "channelingTime",
                                                  "channelingStartTime",
                                                  "channelingCount",
                                                  "hitTime",
                                                  "finishTime",
                                                  "recoverTime",
                                                  "delayTime",
                                                  "tickDemandTime",
                                                  "positionSize",
                                                  "concentratedShootNum",
                                                  "concentratedType",
                                                  "releaseShoot",
                                                  "releaseEnd",
                                                  "tickDemandMana",
                                                  "globalCoolIdx",
                                                  "globalCoolTime",
                                                  "onceEffectCheck",
                                                  "singleRangeSize",
                                                  "singleRangeNum",
                                                  "needSingleRangeNum",
                                                  "chainNum",
                                                  "chainRange",
                                                  "notFollow",
                                                  "singlePosition",
                                                  "canMagicBlock",
                                                  "checkRange",
                                                  "penetrationResetTime",
                                                  "backCast",
                                                  "linkedCooltime",
                                                  "usedAsParent",
                                                  "childSkill",
                                                  "chargePointTime",
                                                  "chargeMaxPoint",
                                                  "aniHaste",
                                                  "heroOnly",
                                                  "normalOnly",
                                                  "buildingOnly",
                                                  "aniNotReplay",
                                                  "nNotHideAttack"};
static_assert(std::size(skillElementWords) == SkillElement::nNotHideAttack + 1);

constexpr Word targetSearchWords[] = {{"none", TargetSearch::none},
                                      {"distance", TargetSearch::distance},
                                      {"lifeRate", TargetSearch::lifeRate},
                                      {"effect", TargetSearch::effect},
                                      {"disorder", TargetSearch::disorder},
                                      {"ascending", TargetSearch::ascending},
                                      {"descending", TargetSearch::descending},
                                      {"random", TargetSearch::random},
                                      {"set", TargetSearch::set},
                                      {"reset", TargetSearch::reset}};

}  // namespace

Range::Type Range::strToVar(std::string_view word) {
    return Type(valueOfWord(rangeWords, word));
}

TargetType::Type TargetType::strToVar(std::string_view word) {
    return Type(valueOfWord(targetTypeWords, word));
}

Attribute::Att Attribute::strToVar(std::string_view word) {
    return Att(valueOfWord(attributeWords, word));
}

ActiveType::Type ActiveType::strToVar(std::string_view word) {
    return Type(valueOfWord(activeTypeWords, word));
}

ChangeImageType::Type ChangeImageType::strToVar(std::string_view word) {
    return Type(valueOfWord(changeImageTypeWords, word));
}

ChildSkillCondition::Type ChildSkillCondition::strToVar(std::string_view word) {
    return Type(valueOfWord(childSkillConditionWords, word));
}

SkillElement::Type SkillElement::strToVar(std::string_view word) {
    return Type(valueOfWord(skillElementWords, word));
}

int TargetSearch::strToVar(std::string_view word) {
    return valueOfWord(targetSearchWords, word);
}

}  // namespace dusk
