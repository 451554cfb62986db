// What using a skill costs: life, mana, energy and the global cool-down.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/World.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

constexpr float shortestGlobalCoolTime = 0.1f;

/// A channel pays the skill's full price with its first tick only.
bool hasPaid(const ExBaseSkill& skill) {
    return skill.state == ExSkillState::channeling && skill.times.tickCount > 0;
}

float channelingLife(const ExBaseSkill& skill, const GameObject& user) {
    return skill.state == ExSkillState::channeling ? elementOf(skill, SkillElement::demandChannelingLife, user) : 0;
}

/// The text id of the first demand that the user cannot meet; null when it meets all.
const char* unmetDemand(const ExBaseSkill& skill, const GameObject& user) {
    const auto isAbove = [&](SkillElement::Type element, Stat::Att rate) {
        const float limit = elementOf(skill, element, user);
        return limit != 0 && limit < user.stat(rate);
    };
    if (channelingLife(skill, user) > user.stat(Stat::life)) return "g_alert_notEnoughLife";
    if (hasPaid(skill)) return nullptr;
    if (user.getSkillManaDemand(skill.rank) > user.stat(Stat::mana)) return "g_alert_notEnoughMana";
    if (elementOf(skill, SkillElement::demandLife, user) > user.stat(Stat::life)) return "g_alert_notEnoughLife";
    if (isAbove(SkillElement::lifeRateBelow, Stat::lifeRate)) return "g_alert_needLowLife";
    if (isAbove(SkillElement::manaRateBelow, Stat::manaRate)) return "g_alert_needLowMana";
    return nullptr;
}

void pay(GameObject& user, Stat::Att att, float amount) {
    if (amount > 0) user.setStat(att, std::max(user.stat(att) - amount, 0.f));
}

/// Unlike life and mana, an energy may fall below 0: no skill asks for enough of it first. A dark-energy debt lasts
/// only until the next gain, of any size: a gain goes through calcMaxValues, which keeps the balance between 0 and the
/// maximum, so a gain smaller than the debt clears it and a larger one pays it off first (a death and the next stage
/// clear it too). A spirit-energy debt, which has no maximum and so no calcMaxValues, is earned back by later gains.
void payEnergy(GameObject& user, Stat::Att energy, Stat::Att consumed, float amount) {
    if (!(amount > 0)) return;
    user.setStat(energy, user.stat(energy) - amount);
    user.setStat(consumed, amount);
}

int globalCoolGroup(const ExBaseSkill& skill, const GameObject& user) {
    return toInt(elementOf(skill, SkillElement::globalCoolIdx, user));
}

}  // namespace

bool GameObject::canUseSkillForDemandStuff(const ExBaseSkill* skill) const {
    const char* refusal = unmetDemand(*skill, *this);
    if (refusal) alert(refusal);
    return !refusal;
}

float GameObject::getSkillManaDemand(const BaseSkillRank& rank) const {
    float demand = rank.getSkillElementValue(SkillElement::demandMana, this, this, this);
    if ((rank.attribute & Attribute::dark) == Attribute::dark) demand *= 1 - stat(Stat::darkManaReduceRate);
    return demand * (1 - stat(Stat::manaReduceRate));
}

void GameObject::consumeDemandStuff(const ExBaseSkill* skill) {
    pay(*this, Stat::life, channelingLife(*skill, *this));
    if (hasPaid(*skill)) return;

    const bool free = has(Stat::freeManaRate) && random::unit() < stat(Stat::freeManaRate);
    if (!free) pay(*this, Stat::mana, getSkillManaDemand(skill->rank));
    pay(*this, Stat::life, elementOf(*skill, SkillElement::demandLife, *this));
    payEnergy(*this, Stat::darkEnergy, Stat::consumedDarkEnergy, elementOf(*skill, SkillElement::darkEnergy, *this));
    payEnergy(*this, Stat::spiritEnergy, Stat::consumedSpiritEnergy,
              elementOf(*skill, SkillElement::spiritEnergy, *this));
}

bool GameObject::consumeTickDemandMana(const ExBaseSkill* skill) {
    const float demand = elementOf(*skill, SkillElement::tickDemandMana, *this);
    if (demand <= 0) return true;

    const float left = stat(Stat::mana) - demand * (1 - stat(Stat::manaReduceRate));
    if (left <= 0) return false;
    setStat(Stat::mana, left);
    return true;
}

bool GameObject::checkGlobalCoolTime(const ExBaseSkill* skill) const {
    const auto group = globalCoolEnds_.find(globalCoolGroup(*skill, *this));
    return group == globalCoolEnds_.end() || group->second <= World::get()->gameTime;
}

void GameObject::setGlobalCoolTime(const ExBaseSkill* skill) {
    const int group = globalCoolGroup(*skill, *this);
    if (group < 0) return;

    const float ownTime = elementOf(*skill, SkillElement::globalCoolTime, *this);
    const float time = (ownTime != 0 ? ownTime : stat(Stat::globalCoolTime)) / (stat(Stat::haste) + 1);
    globalCoolEnds_[group] = World::get()->gameTime + std::max(time, shortestGlobalCoolTime);
}

}  // namespace dusk
