// The one-off changes of an instant effect or a tick: damage, healing, reflection, summoning.
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "world/World.h"
#include "world/effects/EffectStats.h"
#include "world/effects/ExSkillEffect.h"
#include "world/effects/SummonPosition.h"

namespace dusk {

// Turns a rolled amount into one change that nobody undoes. Damage goes to `dealDamage` whatever
// the result, because a miss also has to be announced and shown, while any other change needs a
// result that has landed. In `dealDamage` the amount passes invincibility and then the shields,
// which may rewrite both amount and result, before it costs life; what was lost then feeds
// `drainLife`. Stats without a case of their own end in `changeBaseValue`. The answer true only
// means that the effect is aimed at a stat, not that something changed.
bool ExSkillEffect::applyInstantEffect(float amount, HitResult result, bool isTick) {
    if (!aimsAtStat()) return false;
    if (isDamage(cp.rank.aimedStat)) {
        dealDamage(amount, result, isTick);
    } else if (landed(result)) {
        changeOnce(amount);
    }
    return true;
}

void ExSkillEffect::changeOnce(float amount) {
    World& world = *World::get();
    switch (cp.rank.aimedStat) {
        case Stat::mana: target->calcMaxValues(amount, Stat::mana, Stat::maxMana); break;
        // Changes life silently: only `takenHeal` below announces a heal and shows a number.
        case Stat::life: target->calcLife(amount, caster); break;
        case Stat::takenHeal:
            announce(ObjectCondition::heal, ObjectCondition::meHeal);
            showNumber(HitResult::heal, amount);
            target->calcLife(amount, caster);
            break;
        case Stat::takenMana:
            if (!target->has(Stat::maxMana)) break;
            showNumber(HitResult::mana, amount);
            target->calcMaxValues(amount, Stat::mana, Stat::maxMana);
            break;
        case Stat::darkEnergy: target->calcMaxValues(amount, Stat::darkEnergy, Stat::maxDarkEnergy); break;
        // Set on the caster, since he is the one to dash: a later `rush` effect on him reads it in
        // `beginDash`, so this effect has to be applied first.
        case Stat::rushTarget: caster->rushSource = target; break;
        case Stat::blink:
            world.incapacitateTargetProjectile(target);
            target->setStat(Stat::blink, amount);
            break;
        case Stat::projectileKill: target->setState(GameObjectState::dead); break;
        case Stat::projectileReflect: reflectProjectile(amount); break;
        case Stat::summon: summon(toInt(amount)); break;
        case Stat::dispel: target->reserveDeleteAllHarmfulEffect(); break;
        case Stat::resurrect:
            // Two healers may aim at one corpse; reviving it twice would count it twice.
            if (target->isDead()) target->revive(target->stat(Stat::x), target->stat(Stat::y), amount, amount);
            break;
        case Stat::changeDirection:
            target->setDirection(target->facing == Facing::right ? Facing::left : Facing::right);
            break;
        case Stat::dummy: break;
        // Only its next choice waits: whatever interrupts it lets it choose again at once.
        case Stat::waitTime: target->nextDecisionTime = world.gameTime + amount; break;
        default: changeBaseValue(amount);
    }
}

// Keeps no record of the change. `changeStat` is the counterpart for effects that must be able to
// take theirs back.
void ExSkillEffect::changeBaseValue(float amount) {
    const Stat::Att att = cp.rank.aimedStat;
    switch (cp.rank.valuePart) {
        case ValuesType::add: return target->addStatValue(att, ValuesType::base, amount);
        // Nothing ever takes this override back, so it names no effect: this one is about to go.
        case ValuesType::change: return target->changeStatValue(att, nullptr, amount);
        case ValuesType::multiple: return target->multipleStatValue(att, ValuesType::base, amount);
        // Any other part replaces the stat outright, so 30 means "now 30", not "30 more".
        default: return target->setStat(att, amount);
    }
}

void ExSkillEffect::showNumberBeside(GameObject* object, HitResult kind, float amount) const {
    const float inset = object->stat(Stat::size) / 2;
    // A number over the target comes from the label source or the caster. One over anybody else,
    // such as reflected damage or drained life on the caster, comes from the target.
    GameObject* const from = object != target ? target : labelSource ? labelSource.get() : caster.get();
    // Half the size up and to the left of the position: an object of size 40 at (200, 100) gets
    // its number at (180, 80).
    World::get()->showNumber(from, object, kind, toInt(amount), object->stat(Stat::x) - inset,
                             object->stat(Stat::y) - inset);
}

// `damage` and `result` are copies. Invincibility and shields rewrite them here, and the caller
// goes on with the values it passed in.
void ExSkillEffect::dealDamage(float damage, HitResult result, bool isTick) {
    if (target->has(Stat::invincible)) {
        result = HitResult::immune;
        damage = 0;
    } else if (damage > 0) {
        // Stands before the shields, so a hit that they swallow whole still breaks sleep and
        // hiding. One on an invincible target does not.
        for (const Stat::Att broken : {Stat::sleep, Stat::hide}) {
            if (target->has(broken)) target->reserveDeleteEffectByStatAtt(broken, false);
        }
    }
    // Raised for every attack, even one that missed or met immunity; `damaged` further down needs
    // damage that got through.
    announce(ObjectCondition::attack, ObjectCondition::meAttack);
    applyShiledEffect(damage, result, isTick);

    showNumberBeside(target, result, damage);
    // The number has been shown by now, so a miss or an absorbed hit is still visible. The negated
    // comparison also stops a NaN.
    if (!landed(result) || !(damage > 0)) return;

    const float lost = target->calcLife(-damage, caster);
    // Both stats are written before `damaged` is announced, so that whatever the announcement sets
    // off reads this hit and not the one before.
    target->setStat(Stat::lastTakenDamage, damage);
    caster->setStat(Stat::lastDamage, damage);
    announce(ObjectCondition::damaged, ObjectCondition::meDamaged);
    drainLife(lost);
}

void ExSkillEffect::drainLife(float lost) {
    const bool vampiric = caster->has(Stat::vampiricRate);
    const bool drains = aimsAt(Stat::lifeDrain);
    // Asked only now because the announcements of this same hit may have killed the caster.
    if (!caster->isAlive() || (!vampiric && !drains)) return;

    float heal = vampiric ? lost * caster->stat(Stat::vampiricRate) : 0;
    // Both sources add up: 50 life lost with a vampiric rate of 0.2 and a drain rate of 0.5 heals
    // 10 + 25 = 35.
    if (drains) heal += lost * element(Element::drainRate);
    showNumberBeside(caster, HitResult::heal, heal);
    caster->calcLife(heal, caster);
}

void ExSkillEffect::reflectProjectile(float speedFactor) {
    GameObject* const reflector = target->targets.front();
    GameObject* const shooter = target->caster;
    if (!reflector || !shooter || target->stat(Stat::cantReflect) != 0) return;

    target->moving = false;
    // The count of live children moves along with the ownership; changing one without the other
    // would leave both owners with a wrong count.
    if (target->owner) --target->owner->liveChildren;
    target->owner = reflector;
    ++reflector->liveChildren;

    target->targets.assign({shooter});
    target->setStat(Stat::team, shooter->stat(Stat::team));
    // A factor of 0 would leave the projectile hanging in the air for good.
    if (speedFactor != 0) target->multipleStatValue(Stat::speedMod, ValuesType::multiple, speedFactor);
    showNumber(HitResult::reflect);
}

void ExSkillEffect::summon(int number) {
    if (!cp.rank.summon) return logError("The effect {} has no object to summon", cp.skillEffect->name);

    if (const int limit = toInt(element(Element::duplicate)); limit == 0) {
        target->killAllSummonObject();
    } else {
        const auto present = static_cast<double>(target->summons.snapshot().size());
        // Makes room before the new ones appear: with 3 present, 2 to come and a limit of 4, one
        // has to go.
        target->killSummonObject(toInt(present + number - limit));
    }
    // A lone summon asks for place -1, several for 0, 1, 2 and so on.
    for (int i = 0; i < number; ++i) summonOne(number == 1 ? -1 : i);
    caster->raiseCondition(ObjectCondition::summon, caster, target);
}

void ExSkillEffect::summonOne(int place) {
    World& world = *World::get();
    auto [x, y, z] = target->position();
    getSummonPosition(place, target->team(), target->stat(Stat::size), x, y);

    GameObject& summoned = world.placeObject(target->level(), x, y, target->team(), 1, cp.rank.summon, x, y);
    // The links to summoner and effect are in place before any condition is raised on the new
    // object, so triggers can follow them.
    summoned.summoner = target;
    summoned.sourceEffect = this;
    target->summons.push_back(&summoned);

    if (const float lifeTime = element(Element::durationTime); lifeTime > 0) {
        // A moment in game time, not a length: 15 seconds given at time 100 are stored as 115.
        // Without a positive duration no end is set.
        summoned.setStat(Stat::lifeTime, world.gameTime + lifeTime);
    }
    summoned.raiseCondition(ObjectCondition::summoned, caster, target);
    if (const float lifeRate = element(Element::summonLifeRate); lifeRate > 0) {
        // Reads the maximum after `summoned` was raised, so a trigger that raises it counts: a
        // rate of 0.5 on 400 gives 200.
        summoned.setStat(Stat::life, lifeRate * summoned.stat(Stat::maxLife));
    }
    // Runs once per summon, so each of them gets the `hit` children for itself.
    useChildSkill(ChildCondition::hit, &summoned);
    playResource(ChildCondition::hit, &summoned);
}

}  // namespace dusk
