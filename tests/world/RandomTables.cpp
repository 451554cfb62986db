/*
 * Builds a set of game tables from a seed by writing each record as a line of "key=value" text
 * with random parts. The record methods hold templates, expand() turns a template into one
 * concrete line, and anyRecord() puts in names of other records. Control runs from randomTables()
 * through build(), which adds the records group by group and the stage last. All choices come from
 * the one generator in dice_, so the order of the calls is part of what a seed means.
 */
#include "RandomTables.h"

#include <fmt/core.h>

#include <random>

namespace dusk {

namespace {

// These counts are used twice: build() adds records numbered from 0 to count - 1, and anyRecord()
// draws from the same range. That keeps each drawn name tied to a record that exists, even when
// the record is added later than the one naming it. skillCount must stay at 3 or more, because the
// hero's slots use s0 to s2.
constexpr int effectCount = 24;
constexpr int passiveCount = 5;
constexpr int projectileCount = 4;
constexpr int skillCount = 12;
constexpr int monsterCount = 5;

class Generator {
public:
    Generator(std::uint32_t seed, int fieldStart) : dice_(seed), fieldStart_(fieldStart) {}

    // Adds to tables_ and returns a copy of it, so a second call on the same generator would add
    // the records again.
    TestTables build() {
        for (int i = 0; i < effectCount; ++i) tables_.effect(fmt::format("e{}", i), effect());
        for (int i = 0; i < passiveCount; ++i)
            tables_.effect(fmt::format("p{}", i), "type=passive, " + lastingChange());
        for (int i = 0; i < projectileCount; ++i) tables_.projectile(fmt::format("shot{}", i), projectile());
        for (int i = 0; i < skillCount; ++i) tables_.skill(fmt::format("s{}", i), skill());
        for (int i = 0; i < monsterCount; ++i) tables_.object(fmt::format("m{}", i), monster());
        for (int slot = 0; slot < 3; ++slot) tables_.heroSkill(fmt::format("s{}", slot), {{"defaultSlot", slot}});
        tables_.object("hero01", expand("type=hero, lifeFactor=3, deadEndTime:2, maxDarkEnergy:500, passives=P"));
        const auto startingAt = [this](int team, int x) {
            return expand(fmt::format("a:{}:M:{}'[yr]", team, fieldStart_ + x));
        };
        // With fieldStart 1000 the length is 1400 and the first three fighters stand at 1100, 1120
        // and 1200. The last three entries take no offset. One of the four victory conditions is
        // drawn.
        tables_.stage(
            1, expand(fmt::format("length={}, victory=(killNum:8|killNum:999|survival:12|kill:m0)", fieldStart_ + 400)),
            {startingAt(0, 100), startingAt(0, 120), startingAt(1, 200), expand("b:1:M=1:3/2"), expand("b:0:M=1:2/3"),
             expand("d:1:M=2 M=1.5;2")});
        return tables_;
    }

private:
    // Gives 0 to count - 1; count must be above zero. The C++ standard fixes the raw output of
    // mt19937 but not that of its distributions, so the plain remainder gives the same numbers
    // with any standard library.
    int below(int count) { return static_cast<int>(dice_() % count); }

    /// Picks one alternative of each "(a|b|c)", and for E, P, R, S and M between separators any effect, passive,
    /// projectile, skill or monster.
    std::string expand(std::string text) {
        // The last "(" has no other group inside it, so the next ")" is its partner and nested
        // groups resolve from the inside out: "(a|(b|c))" first becomes, say, "(a|c)" and then
        // "c". Parentheses must be balanced. Groups inside an alternative that is later dropped
        // have still used up a draw.
        for (std::size_t open; (open = text.rfind('(')) != text.npos;) {
            const std::size_t close = text.find(')', open);
            // Starting with one empty choice makes empty alternatives count: "(||R)" yields three
            // choices, two of them empty, so R is picked one time in three. Repeating a word
            // raises its odds in the same way.
            std::vector<std::string> choices(1);
            for (const char c : text.substr(open + 1, close - open - 1)) {
                c == '|' ? void(choices.emplace_back()) : choices.back().push_back(c);
            }
            text.replace(open, close - open + 1, choices[below(static_cast<int>(choices.size()))]);
        }
        std::string expanded;
        for (const char c : text) {
            // A letter is replaced only when the character before it is not a letter, so the M in
            // "maxLifeMod" stays while "M=1" after a colon becomes, for example, "m3=1". The very
            // first character of a text is not replaced either, so a template must not begin with
            // a record letter.
            const bool startsWord = !expanded.empty() && !std::isalpha(expanded.back());
            expanded += startsWord ? anyRecord(c) : std::string(1, c);
        }
        return expanded;
    }

    std::string anyRecord(char kind) {
        switch (kind) {
            case 'E': return fmt::format("e{}", below(effectCount));
            case 'P': return fmt::format("p{}", below(passiveCount));
            case 'R': return fmt::format("shot{}", below(projectileCount));
            case 'S': return fmt::format("s{}", below(skillCount));
            case 'M': return fmt::format("m{}", below(monsterCount));
            default: return std::string(1, kind);
        }
    }

    // One outer group holds five whole alternatives: a stat, a shield, a condition, an aura, or a
    // changed value of a skill or effect. Its inner groups are already resolved when it is split,
    // so only its own bars separate the alternatives.
    std::string lastingChange() {
        return expand(
            "(aim=(maxLife|maxLifeMod|speedMod|haste|damage|size|critRate|vampiricRate), valuePart=(add|multiple), "
            "value=(0.5|2|0)|"
            "aim=shield, shield=(normal|critical|reverseCritical|reflex|survive|normalPer|reflexPer|counter), "
            "value=(-1|30), absorbValue=(0.5|20), activeCount=(-1|2), "
            "children=(absorbed|damaged|counter):(E|S):attacker|"
            "aim=objectCondition, connectCondition:(0|1), children=((hit|meHit|meDamaged|kill|meKill|dead|start|"
            "friendlyKilled|enemyKilled|summoned|move):(E|S)|(lifeRateBelow|manaRateAbove):0.6:(E|S)):"
            "(me|target|attacker|master|myRange)|"
            "aim=aura, tickTime=1, children=aura:(E|S):(me|target|myRange)|"
            "aim=(S:coolTime|S:range|E:minValue|E:durationTime), valuePart=(add|multiple), value=(0.5|2))");
    }

    // The common part ends with a comma and a space so that the text of any kind can follow it
    // directly. Its children stay empty two times out of three.
    std::string effect() {
        const std::string common = expand(
            "criticalProb=0.2, criticalProduct=2, duplicate=(0|2), onceEffect:(0|0|1), (targetCast:1|attackerCast:1|"
            "prob=0.7|prob=1|prob=1), "
            "children=(||(begin|hit|critical|tick|end|miss):(E|S):(me|target|master|myRange)), ");
        switch (below(6)) {
            case 0: return common + expand("aim=(takenDamage|lifeDrain), drainRate:1, value=(15|[me.damage]*4|500)");
            case 1:
                return common + expand(
                                    "type=(tick|instant), aim=(takenDamage|takenHeal|takenMana|life), value=(12|40), "
                                    "tickTime=0.4, tickCount=4");
            case 2:
                return common + expand(
                                    "(aim=(blink|dispel|resurrect|rushTarget|changeDirection|waitTime|darkEnergy|"
                                    "projectileKill|projectileReflect|deleteObject), value=(1|0.5)|"
                                    "aim=summon, children=M, value=(1|2), durationTime=(0|2))");
            case 3:
                return common + expand(
                                    "type=duration, durationTime=(0.5|2), (aim=team, valuePart=change, value=(0|1)|"
                                    "aim=(stun|sleep|freeze|fear|silence|confuse|berserker|hide|pull|knockBack|rush|"
                                    "rushPosition|withdraw|invincible|magicImmune|fly), value=(1|2))");
            case 4: return common + expand("type=duration, durationTime=(0|1|4|-1), ") + lastingChange();
            default: return common + "value=35";
        }
    }

    std::string projectile() {
        return expand(
            "speed=(-1|80|300), rangeType=(single|single|myRange|singleRange|penetration|collision), range=(15|40), "
            "targetNum=3, hits=(1|2), hitDelay=(0|0.3), highAngle=(0|2), next=(||||R), "
            "(lifeTime:1|accel=5|groundType=1)");
    }

    // Of the ten targets four are plain "enemy", which keeps most skills from being drawn for
    // rarer targets. "E( E|)" gives one or two effects with equal odds.
    std::string skill() {
        return expand(
            "activeType=(direct|casting|channeling|concentration), attribute=(magical|melee|dark), "
            "sureHit=(true|false), "
            "rangeType=(me|single|single|single|myRange|singleRange|targetRange|position|positionRange|penetration|"
            "projectilePosition), target=(enemy|enemy|enemy|enemy|friendly|all|me|enemy @projectile|friendly "
            "state:dead|"
            "enemy channelingNoDuplicate), "
            "searches=(distance:ascending|random|disorder|lifeRate:descending|effect:E:ascending), "
            "range=(30|150), targetNum=(1|3), demandMana=(0|10), coolTime=(0|0.5|2), castingTime=(0|0.3), "
            "channelingTime=0.2, channelingCount=3, hitTime=(0|0.2), recoverTime=(0|0.3), singleRangeSize:60, "
            "singleRangeNum:3, positionSize:40, "
            "(chainNum:2|notFollow:1|singlePosition:1|linkedCooltime:1|moveCasting:1|"
            "usedAsParent:1|demandLife:20|releaseShoot:1|globalCoolIdx:-1), chainRange:80, projectile=(||R), "
            "effects=E( E|), "
            "images=begin:flash, children=(||(used|begin|finish|eachChanneling|end|projectileEnd):S)");
    }

    std::string monster() {
        return expand(
            "type=(normal|normal|normal|illusion|building|normalNotCnt|hero), aiType=(normal|heroFirst|buildingFirst|"
            "heroOnly), speed=(40|90), sightRange=(200|99999), skills=S S:50, passives=(|P|P P), "
            "deadEndTime:(0|1|-1), fly:(0|0|30|200), images=live:glow");
    }

    // Each draw moves this on, so adding, removing or reordering a choice changes what an existing
    // seed produces from there on.
    std::mt19937 dice_;
    int fieldStart_;
    TestTables tables_;
};

}  // namespace

TestTables randomTables(std::uint32_t seed, int fieldStart) {
    return Generator(seed, fieldStart).build();
}

}  // namespace dusk
