// The starter content: its tables load cleanly, and everything that they name exists.

#include <gmock/gmock.h>

#include <set>
#include <span>

#include "data/DataReader.h"
#include "data/companions/HiredExpd.h"
#include "data/companions/HiredExpdArea.h"
#include "data/companions/HiredMan.h"
#include "data/items/EnchantGroup.h"
#include "data/items/Item.h"
#include "data/items/ItemGroup.h"
#include "data/objects/BaseObject.h"
#include "data/shop/CostumeEffect.h"
#include "data/shop/InAppPurchaseManager.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "data/stages/Background.h"
#include "data/stages/DefenceRegen.h"
#include "data/stages/StageRecord.h"
#include "data/talents/Talent.h"
#include "data/text/GlobalString.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "state/Reforge.h"
#include "state/save/OlderRolls.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

using testing::IsEmpty;

// Cuts the name at its last dot, so "fire.png" gives "fire". A name without a dot comes back
// whole, because rfind then returns npos and substr takes that as "up to the end".
std::string stemOf(const std::string& picture) {
    return picture.substr(0, picture.rfind('.'));
}

/// What the battle view plays for a skill's picture: the hero casts as he walks, and others get ready first.
std::vector<const char*> animationsFor(ChangeImageType::Type image, bool isHero) {
    switch (image) {
        case ChangeImageType::attack1: return {"attack1"};
        case ChangeImageType::attack2: return {"attack2"};
        case ChangeImageType::attack3: return {"attack3"};
        case ChangeImageType::special1: return {"special1"};
        case ChangeImageType::roar: return {"roar"};
        case ChangeImageType::directed:
            if (isHero) return {"cast_directed", "cast_directed_walk", "ready_directed", "ready_directed_walk"};
            return {"cast_directed", "ready_directed"};
        case ChangeImageType::omni:
            if (isHero) return {"cast_omni", "cast_omni_walk", "ready_omni", "ready_omni_walk"};
            return {"cast_omni", "ready_omni"};
        // An image type without a case asks for no animation, so the caller's loop over the result
        // simply does nothing.
        default: return {};
    }
}

/// Each `need...` notes what the built assets lack; the test fails at its end with the whole list.
class Content : public testing::Test {
protected:
    // Members are built before this body runs, so the log capture is already listening when the
    // tables load.
    Content() { DataReader::loadData(); }
    // Runs after the test body even when an ASSERT has left it early, so what was noted up to that
    // point is still reported.
    void TearDown() override { EXPECT_THAT(missing_, IsEmpty()); }

    // The set keeps one copy of each name: a picture that ten ranks share and the assets lack is
    // listed once, and the list comes out sorted.
    void need(bool exists, const std::string& what) {
        if (!exists) missing_.insert(what);
    }

    void needText(const std::string& id) { need(GlobalString::get().hasString(id), "text " + id); }
    void needFile(const std::string& name) { need(files::exists(files::assetPath(name)), name); }

    // One sheet that holds the frame is enough. The report names only the first sheet, so put the
    // most likely one first. The list must not be empty, since the message reads its first entry
    // even when the frame is found.
    void needFrame(const std::string& name, std::initializer_list<std::string> sheets) {
        need(std::ranges::any_of(sheets, [&](const auto& sheet) { return framesOf(sheet).contains(name); }),
             name + " in " + *sheets.begin());
    }

    // Works on any pair of tables whose forEach hands over a key and a name; the key plays no part
    // here.
    template <class Images, class Sounds>
    void needResources(const Images& images, const Sounds& sounds) {
        images.forEach([this](auto, const std::string& name) {
            // Names that begin with "color" or "alpha" stand among the images but are not looked
            // up as files.
            if (!name.starts_with("color") && !name.starts_with("alpha")) needFile(name);
        });
        sounds.forEach([this](auto, const std::string& name) { needFile(name); });
    }

    // Shared by hero spells and by the skills that talents grant. A spell has one upgrade text,
    // while each rank has three texts of its own and two icons: a rank with "fire.png" needs that
    // frame in skill_icon and "fire_grey.png" in skill_icon_grey.
    void needSpellTexts(const BaseSkill& spell) {
        needText("g_" + spell.name + "_upgrade");
        for (const BaseSkillRank& rank : spell.ranks) {
            for (const std::string& id : {rank.nameId, rank.descriptionId, rank.unlockTextId}) needText(id);
            needFrame(rank.iconFile, {"skill_icon"});
            needFrame(stemOf(rank.iconFile) + "_grey.png", {"skill_icon_grey"});
        }
    }

    LogCapture log;

private:
    // Reads a sheet on its first use and answers later calls from the cache, as hundreds of frames
    // share a few sheets. The returned reference stays valid while other sheets are added, because
    // a std::map does not move its entries.
    const PlistDict& framesOf(const std::string& sheet) {
        const auto [entry, isNew] = sheets_.try_emplace(sheet);
        // A sheet without a plist keeps its empty entry, so its file is not looked for again, and
        // loadPlist is called only for a file that exists.
        if (isNew && files::exists(files::assetPath(sheet + ".plist"))) entry->second = *loadPlist(sheet + ".plist");
        return entry->second["frames"].asDict();
    }

    std::set<std::string> missing_;
    // Belongs to one test: the framework builds a new fixture for each, so nothing cached here
    // passes from one test to the next.
    std::map<std::string, PlistDict> sheets_;
};

// The counts are exact on purpose. A row that the loader drops shows up here, and whoever adds or
// removes a stage or an item must change the number too.
TEST_F(Content, LoadsWithoutAMessageAndHasEveryStageAndItem) {
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_EQ(StageRecord::normalStages.size(), 144u);
    EXPECT_EQ(StageRecord::dungeonFloors.size(), 240u);
    EXPECT_EQ(StageRecord::defenceStages.size(), 60u);
    EXPECT_EQ(Item::allItemMap.size(), 70u);

    for (const auto& [name, group] : ItemGroup::allItemGroupMap) {
        float odds = 0;
        for (const float share : group.seriesProbabilities) odds += share;
        // A sum below 1 fails, while an excess of up to 0.01 passes, which leaves room for the
        // rounding of added floats. Shares of 0.7, 0.2 and 0.11 would add up to about 1.01, the
        // edge of what is accepted.
        EXPECT_THAT(odds, testing::AllOf(testing::Ge(1), testing::Le(1.01f))) << name;
    }
    // Levels count from 1, so slot 0 of these arrays is not looked at. One missing group among the
    // four fails the level, and the message gives the level but not which group it was.
    for (int level = 1; level <= ItemGroup::maxLevel; ++level) {
        EXPECT_TRUE(ItemGroup::fieldDropGroup[level] && ItemGroup::dungeonDropGroup[level] &&
                    ItemGroup::cashBoxGroup[level] && ItemGroup::timeItemGroup[level])
            << level;
    }
    for (const auto& [group, wave] : DefenceRegen::allDefenceRegenMultimap) {
        // at(0) throws for a wave without objects, which fails the test as well, so this checks
        // both that a wave has a first entry and that the entry points to a real object.
        EXPECT_TRUE(wave.objects.at(0).object) << "wave group " << group;
    }
}

// Goes from the objects to their skills, then to projectiles, skills and effects by themselves.
// The last three loops read the whole tables, so they also cover entries that no object refers to.
TEST_F(Content, BattlesFindTheirAnimationsEffectsAndSounds) {
    for (const auto& [name, object] : BaseObject::allBaseObjectMap) {
        needText(object.textId);
        needResources(object.conditionImages, object.conditionSounds);
        for (const char* state : {"idle", "die"}) needFile(object.effectFile + "_" + state + ".plist");
        // Buildings are done after "idle" and "die". The line has to stay below that check and
        // above the next, or buildings would be asked for walking and casting animations.
        if (object.type == GameObjectType::building) continue;
        for (const char* state : {"walk", "attack1", "attack2", "cast_directed", "cast_omni", "ready_directed",
                                  "ready_omni", "knockback", "stun", "cower", "cower_run"}) {
            needFile(object.effectFile + "_" + state + ".plist");
        }
    }
    // The hero spells are gathered once and handed to objects of the hero type below; they come
    // from their own list and not from the object's skills.
    std::vector<const BaseSkill*> spells;
    for (const HeroSkill& spell : HeroSkill::heroSkillList) spells.push_back(spell.skill);
    for (const auto& [name, object] : BaseObject::allBaseObjectMap) {
        // A hero starts with a copy of the spell list and others start empty; the object's own
        // skills are then added to either.
        std::vector<const BaseSkill*> skills =
            object.type == GameObjectType::hero ? spells : std::vector<const BaseSkill*>();
        for (const BaseObject::SkillChance& chance : object.skills) skills.push_back(chance.skill);
        for (const BaseSkill* skill : skills) {
            // The picture is chosen by rank, so each rank is checked. For a wolf that is no hero,
            // a rank with the omni picture needs "cast_omni" and "ready_omni"; for a hero it also
            // needs the two "_walk" files.
            for (const BaseSkillRank& rank : skill->ranks) {
                for (const char* state : animationsFor(rank.changeImage, object.type == GameObjectType::hero))
                    needFile(object.effectFile + "_" + state + ".plist");
            }
        }
    }
    for (const auto& [name, projectile] : BaseObject::allBaseProjectileMap) {
        needFile(projectile.effectFile);
        needResources(projectile.conditionImages, projectile.conditionSounds);
    }
    for (const auto& [name, skill] : BaseSkill::allBaseSkillMap) {
        for (const BaseSkillRank& rank : skill.ranks) needResources(rank.images, rank.sounds);
    }
    for (const auto& [name, effect] : SkillEffect::allSkillEffectMap) {
        for (const SkillEffectRank& rank : effect.ranks) {
            needResources(rank.images, rank.sounds);
            for (const std::string& id : {rank.nameId, rank.descriptionId}) {
                // An effect may go without a name or a description, so only an id that is filled
                // in must have its text.
                if (!id.empty()) needText(id);
            }
        }
    }
}

TEST_F(Content, StagesFindTheirBackgroundsAndMusic) {
    for (const auto* stages : {&StageRecord::normalStages, &StageRecord::dungeonFloors, &StageRecord::defenceStages}) {
        for (const StageRecord& stage : *stages) {
            // The pointer serves as a yes or no here: a null result notes the background as
            // lacking, and the loop goes on to the next stage.
            need(Background::getBackground(stage.backgroundName), "background " + stage.backgroundName);
            // An empty name means that the stage sets no music of its own, which is allowed.
            if (!stage.music.empty()) needFile(stage.music);
            // The text is chosen by the last character of the background's name: one that ends in
            // 3 needs "g_dungeon_name3". The name must therefore not be empty, and a two-digit
            // ending would be told apart by its last digit only.
            if (stage.kind == StageKind::dungeon) needText(std::string("g_dungeon_name") + stage.backgroundName.back());
        }
    }
    for (const auto& [name, background] : Background::allBackgroundMap) {
        for (const BackgroundItem& layer : background.items) {
            for (const BackgroundPiece& piece : layer.pieces) {
                // Only image pieces name a frame. It may lie in the sheet called after the
                // background or in one of its two continuations, with "_1" and "_2" added.
                if (piece.kind == BackgroundPiece::Kind::image)
                    needFrame(piece.imageName, {name, name + "_1", name + "_2"});
            }
        }
    }
}

// Gathers what the stages of all three modes use and compares it with the kinds that the content
// should show off. The matchers ask for a superset, so further kinds may turn up without failing
// the test.
TEST_F(Content, StagesUseEveryGoalPlacementTriggerAndReward) {
    std::set<int> goals, triggers, rewards, modes;
    std::set<char> placements;
    for (const auto* stages : {&StageRecord::normalStages, &StageRecord::dungeonFloors, &StageRecord::defenceStages}) {
        for (const StageRecord& stage : *stages) {
            // Of a dungeon floor's victory cell only the grade goal is kept; a normal stage could never reach one.
            goals.insert(stage.killGrade > 0 ? VictoryCondition::killGrade : stage.victory);
            for (const RewardData& reward : stage.rewards) rewards.insert(reward.type);
            for (const StageTrigger& trigger : stage.triggerInfos) triggers.insert(trigger.type);
            for (const ObjectInfo& placement : stage.objectInfos) {
                // The kind is compared with the letters that open a placement in the stage table,
                // such as the d in "d:1:wolf=2;5".
                placements.insert(static_cast<char>(placement.kind));
                // Each of the four coordinates carries a mode of its own, and going through their
                // addresses collects them in one loop. A mode used only for a target still counts.
                for (const auto* position : {&placement.x, &placement.y, &placement.targetX, &placement.targetY})
                    modes.insert(static_cast<int>(position->mode));
            }
        }
    }
    using V = VictoryCondition;
    EXPECT_THAT(goals, testing::IsSupersetOf({V::kill, V::killNum, V::survival, V::killAll, V::killGrade, V::defence}));
    EXPECT_THAT(placements, testing::IsSupersetOf({'a', 'b', 'c', 'd'}));
    EXPECT_THAT(modes, testing::IsSupersetOf({1, 2, 3, 4}));
    // Only dungeon floors fire grade triggers, and the game lays those out itself: no table has a use for them.
    EXPECT_THAT(triggers, testing::IsSupersetOf({StageTriggerType::lifePer, StageTriggerType::die}));
    using R = RewardType;
    EXPECT_THAT(rewards, testing::IsSupersetOf({R::skill, R::exp, R::itemGroup, R::itemGroupOnce, R::itemGroupSecond,
                                                R::itemChoice, R::hired}));
}

TEST_F(Content, SpellsAndTalentsFindTheirIconsAndTexts) {
    for (const HeroSkill& spell : HeroSkill::heroSkillList) {
        needSpellTexts(*spell.skill);
        // A spell that the hero does not own at the start must be the reward of some stage, or the
        // player could not get it. Stage numbers begin at 1, so 0 means that no stage gives it.
        EXPECT_TRUE(spell.owned || spell.skill->ranks.front().rewardStage > 0)
            << "No stage gives " << spell.skill->name;
    }
    for (const auto& row : Talent::loaded.cells) {
        for (const std::vector<TalentItem>& cell : row) {
            // A cell whose first rank has no effect is an empty place in the talent tree. A cell
            // is taken to hold at least one rank, as front() needs one.
            if (!cell.front().effect) continue;
            // The ranks of a talent share one icon, named after the first, so the pictures are
            // checked once per cell and the texts once per rank.
            needFrame(cell.front().getUniqueId() + ".png", {"talent_icon"});
            needFrame(cell.front().getUniqueId() + "_grey.png", {"talent_icon_grey"});
            for (const TalentItem& rank : cell) {
                needText(rank.getEffectName());
                // A rank that grants a skill needs the same texts and icons as a hero spell, on
                // top of its own name.
                if (rank.grantedSkill()) needSpellTexts(*rank.grantedSkill());
            }
        }
    }
}

TEST_F(Content, ItemsAndCostumesFindTheirPicturesAndTexts) {
    for (const auto& [name, item] : Item::allItemMap) {
        needText(item.textId);
        needFrame(item.imageName, {"item"});
    }
    for (const auto& [name, group] : Item::enchantGroupMap) {
        for (const EnchantReference& choice : group.references) {
            // The "none" choice stands for no enchantment and has neither an icon nor a text.
            if (choice.enchant == Enchant::none) continue;
            needFrame("subicon_" + choice.name + ".png", {"icon_subitem"});
            // The text id has a capital after "g_i": the choice "critical" needs "g_iCritical",
            // while its icon keeps the small letter, "subicon_critical.png".
            needText("g_i" + std::string(1, static_cast<char>(std::toupper(choice.name[0]))) + choice.name.substr(1));
        }
    }
    // sharedManager points at the first product of one flat array, so the span needs the entry
    // count to know where to end.
    const std::span catalogue(InAppPurchaseManager::sharedManager(), InAppPurchaseManager::entryCount);
    for (const InAppData& product : catalogue) {
        for (const std::string& id : {product.nameId, product.descriptionId}) {
            // Places of the catalogue may be unfilled, and those have empty ids.
            if (!id.empty()) needText(id);
        }
    }
    for (int place = 1; place <= 5; ++place) {
        const InAppData& product = InAppPurchaseManager::product(InAppPurchaseManager::costumes, place);
        // A costume place without a name id counts as lacking, which the loop over the catalogue
        // would have let pass.
        need(!product.nameId.empty(), fmt::format("costume {}", place));
        needFrame(product.picture, {"status_0", "status_1", "status_2", "status_3", "status_4", "status_5"});

        const CostumeEffect* costume = CostumeEffect::getCostumeEffect(product.effectKey);
        // Must stop the test, because the loop below reads through the pointer. The effectKey is
        // what ties a product to its costume.
        ASSERT_TRUE(costume) << product.effectKey;
        for (const Stat::Att bonus : costume->attributeOrder) {
            // The names are built from the stat: a bonus called X needs the effect "ieX" and the
            // texts "g_ieX" and "g_ieX_notlearn".
            const std::string effect = "ie" + Stat::varToStr(bonus);
            need(SkillEffect::getSkillEffect(effect), "effect " + effect);
            needText("g_" + effect);
            needText("g_" + effect + "_notlearn");
        }
    }
}

TEST_F(Content, CompanionsAndExpeditionsFindTheirPicturesAndTexts) {
    for (const HiredMan& companion : HiredMan::allHiredMen) {
        const std::string& name = companion.spawn.object->name;
        // One icon name leads to three frames. "nun.png" needs "nun.png" and "nun_.png" in the
        // hiredMan sheet, and "icon_nun.png" in stage_hiredMan.
        needFrame(companion.iconName, {"hiredMan"});
        needFrame(stemOf(companion.iconName) + "_.png", {"hiredMan"});
        needFrame("icon_" + companion.iconName, {"stage_hiredMan"});
        needText("g_" + name + "_desc");
        // A companion without a gold price is not simply bought with gold, so it needs a text that
        // tells how to unlock it.
        if (companion.goldPrice == 0) needText(companion.unlockTextId);

        // Guards the indexing below, which reaches element 5. A shorter list ends the test here
        // instead of reading past its end.
        ASSERT_EQ(companion.reforgeOptions.size(), 6u) << name;
        for (int line = 3; line <= 6; ++line) {
            EXPECT_NE(companion.reforgeOptions[line - 1].attribute, Stat::none) << name;
            needText(fmt::format("g_reforge_{}_{}", name, line));
            needText(fmt::format("g_reforge_notlearn_{}_{}", name, line));
        }
    }
    for (const auto& [word, trait] : HiredExpd::allHiredMap) {
        needText(trait.textId);
        // A trait that asks for three companions while only two have it could not be fulfilled.
        // ssize gives a signed count to compare with.
        EXPECT_GE(std::ssize(trait.companions), trait.requiredCount) << word;
    }
    for (const auto& [name, area] : HiredExpdArea::allHiredExpdAreaMap) needText(area.textId);
}

// Checks how a rolled cool-down in seconds turns into the recharge line that replaced it, with the
// other rolled stats left alone.
TEST_F(Content, ACompanionFromAnOlderSaveKeepsTheCoolDownThatItRolled) {
    const HiredMan& swordsman = *HiredMan::getHiredMan("swordsman");
    constexpr Stat::Att oldLine = Stat::statsHmSkeletonBashShort;
    // The special cools down for 16 s; the recharge line rolls between 0.05 and 1.3.
    const struct {
        float coolDown;
        float recharge;
    } cases[] = {{8, 1}, {10, 0.6f}, {16, 0.05f}, {5, 1.3f}, {lockedRoll, lockedRoll}};
    // The recharge is the base over the roll, less one: 16 / 8 - 1 = 1 and 16 / 10 - 1 = 0.6. A
    // roll of 16 gives 0 and is raised to the minimum of 0.05; a roll of 5 gives 2.2 and is cut to
    // 1.3. A locked line has no number to convert and stays locked.
    for (const auto& [coolDown, recharge] : cases) {
        StatMap roll{{Stat::statmaxLife, 0.3f}, {oldLine, coolDown}};
        carryOverRolledCoolDown(swordsman, roll);
        EXPECT_EQ(roll, (StatMap{{Stat::statmaxLife, 0.3f}, {Stat::coolHaste, recharge}})) << coolDown;
    }

    // A roll that already has the new line is left exactly as it is: 0.4 is not overwritten by the
    // 1 that the old value of 8 would give, and the old line is not removed.
    StatMap newer{{Stat::coolHaste, 0.4f}, {oldLine, 8}};
    carryOverRolledCoolDown(swordsman, newer);
    EXPECT_EQ(newer, (StatMap{{Stat::coolHaste, 0.4f}, {oldLine, 8}}));
}

// Counts the distinct values that the tables use, so that every kind appears somewhere. For skills
// and effects the first rank stands for the rest; a kind that only a later rank uses would not be
// counted.
TEST_F(Content, UsesEveryKindOfSkillShieldAndControl) {
    std::set<int> activations, ranges, shields, aims;
    for (const auto& [name, projectile] : BaseObject::allBaseProjectileMap) {
        // A projectile keeps its range type among its stats, and the cast makes it comparable with
        // the type of a skill's rank. Both feed one set, so the 12 ranges may be spread over the
        // two tables.
        ranges.insert(static_cast<int>(projectile.getStatValue(Stat::rangeType)));
    }
    for (const auto& [name, skill] : BaseSkill::allBaseSkillMap) {
        activations.insert(skill.ranks.front().activeType);
        ranges.insert(skill.ranks.front().rangeType);
    }
    for (const auto& [name, effect] : SkillEffect::allSkillEffectMap) {
        // The shield field counts only for effects that aim at a shield; without this condition
        // the field of the others could add a kind that is not really in use.
        if (effect.ranks.front().aimsAt(Stat::shield)) shields.insert(effect.ranks.front().shield);
        aims.insert(effect.ranks.front().aimedStat);
    }
    EXPECT_EQ(activations.size(), 6u);
    EXPECT_EQ(ranges.size(), 12u);
    EXPECT_EQ(shields.size(), 8u);
    EXPECT_THAT(aims,
                testing::IsSupersetOf({Stat::pull, Stat::knockBack, Stat::freeze, Stat::stun, Stat::fear, Stat::sleep,
                                       Stat::confuse, Stat::berserker, Stat::silence, Stat::team, Stat::speedMod}));
}

}  // namespace
}  // namespace dusk
