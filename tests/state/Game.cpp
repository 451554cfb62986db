/*
 * Starts the game for a test, describes its state as text and handles the files it leaves. runApp
 * gives each run a forked process, so changes made in memory end with it, and what a later run
 * finds is what was written to the writable folder. The describe functions turn hero, items,
 * spells, companions and stages into one string, so two states can be compared as text. They print
 * names, numbers and flags but no addresses, which could differ between runs.
 */
#include "Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/Cipher.h"
#include "data/items/EnchantGroup.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/files/Files.h"
#include "state/FreeReward.h"
#include "state/Rules.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/talents/TalentTree.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using fmt::format;

std::string describe(const StatMap& stats) {
    std::string text;
    for (const auto& [attribute, value] : stats) text += format(" {}={:.3f}", Stat::varToStr(attribute), value);
    return text;
}

std::string describeStats(const auto& owner) {
    StatMap stats;
    for (int i = Stat::size; i < Stat::max; ++i) {
        const auto attribute = static_cast<Stat::Att>(i);
        if (std::abs(owner.stat(attribute)) > 0.0005f) stats[attribute] = owner.stat(attribute);
    }
    return describe(stats);
}

std::string describeItems(const GameObject& hero) {
    // This counts the items the manager holds, not those in the bag, so an item left behind
    // outside the inventory still changes the text.
    std::string text = format("{} items exist\n", ExItemManager::get().items().size());
    for (const ExItem* item : hero.inventory.items()) {
        text += format("{} {} level {} price {} cell {} worn {} effects {}{}", item->name, item->subIconName,
                       item->level, item->price, item->position, hero.inventory.wears(item), item->effects.size(),
                       describe(item->baseAttributes));
        for (const ExEnchantReference& choice : item->enchantChoices) {
            for (const Stat::Att drawn : choice.attributes)
                text += format(" {}:{}", choice.reference->name, int{drawn});
        }
        text += "\n";
    }
    for (const CostumeItem& costume : hero.costumes) {
        text += format("{} bought {} worn {} seen {}{}\n", costume.name, costume.bought, costume.worn,
                       costume.seenBonusCount, describe(costume.bonusValues));
    }
    return text;
}

std::string describeSpells(GameObject& hero) {
    std::string text = format("{} skills, slots", hero.baseSkills.size());
    // An empty slot is printed as a dash, so that a spell moving to another slot changes the text.
    for (const HeroSkill* spell : hero.spellSlots) text += " " + (spell ? spell->skill->name : "-");
    for (const HeroSkill& spell : HeroSkill::heroSkillList) {
        text +=
            format("\n{} owned {} rank {} slot {}", spell.skill->name, spell.owned, spell.level, spell.equippedSlot);
    }
    text += format("\n{} applied of talents", TalentTree::get().applied().size());
    for (const TalentItem* rank : TalentTree::get().chosen()) text += " " + rank->getUniqueId();
    return text + "\n";
}

std::string describeCompanions() {
    HiredManManager& manager = HiredManManager::get();
    std::string text = format("party of {}:", manager.partySize());
    for (const CpHiredMan* member : manager.party()) text += " " + (member ? member->uniqueId() : "-");
    for (const CpHiredMan& one : manager.companions()) {
        // The slash separates the rolled values from the resulting attributes. Both lists have the
        // same form, so without it a value that moved from one to the other could go unnoticed.
        text += format("\n{} hired {} unlocked {} slot {} away {} seen {} skills {} effects {}{} /{}", one.uniqueId(),
                       one.hired, one.unlocked, one.slot, one.onExpedition, one.availableOptions, one.skills.size(),
                       one.effects.size(), describe(one.rolledValues), describeStats(one));
    }
    for (const CpExpdArea& area : ExpdManager::get().areas()) {
        text += format("\n{} state {} until {}", area.definition->name, static_cast<int>(area.state), area.finishTime);
        for (const CpHiredMan* member : area.companions) text += " " + member->uniqueId();
        for (const Expd::Type trait : area.synergyTypes) text += " " + Expd::varToStr(trait);
    }
    return text + "\n";
}

std::string describeProgress(const World& world) {
    std::string text;
    for (const StageKind kind : {StageKind::normal, StageKind::dungeon, StageKind::defence}) {
        for (const Stage& stage : StageManager::get()->stagesOf(kind)) {
            // Prints one number per stage with no space between, so 2>10 means that the second of
            // three stages is selected and has progress 1. The selection is found by address, so
            // `stage` must stay a reference; a copy would never match.
            text += format("{}{}", &stage == world.selectedStage ? ">" : "", static_cast<int>(stage.progress));
        }
        text += "\n";
    }
    for (const int floor : world.dungeonContinue) text += format("{} ", floor);
    return text + format("\nfloor {} best {} defence {} best {} selected {} reward {}\n", world.dungeonFloor,
                         world.bestDungeon, world.lastDefence, world.bestDefence, world.selectedStageNumber,
                         freeRewardTime);
}

// Uses a plain stream instead of the engine's file operations. runApp writes its answer after the
// run has returned, when a hook set by the run may refer to locals that no longer exist. The
// temporary stream is closed at the end of the statement, so the bytes are handed over before the
// function returns.
void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(files::writablePath(name), std::ios::binary) << bytes;
}

}  // namespace

// The rule captures `this` and reads inHub whenever it is asked, so a test may change the flag
// later, but the Game must stay alive and in place. The tables come before the last call, which
// can finish an import that an earlier run had parked and which needs them to be loaded.
Game::Game() : saves(*GameDataManager::sharedManager()) {
    connectRules([this] { return inHub; });
    richTables().load();
    GameDataManager::checkHaveStorageData();
}

ExItem* Game::gain(const char* item, int levelBonus) const {
    int soldGold = 0;
    return hero().getItem(Item::getItem(item), levelBonus, soldGold);
}

// The slot must be selected first, because loadDictToGame takes no slot number. Nothing is saved
// here, so a test saves the old slot itself if its changes matter.
void Game::play(int slot) {
    saves.selectSlot(slot);
    saves.loadDictToGame();
}

// Needs at least one cloud save among the recorded messages, since back() on an empty list is
// undefined.
std::string Game::cloudText() const {
    return java.sent(FakeJava::Type::storeCloudSave).back().texts.front();
}

std::string describeGame() {
    GameObject& hero = *World::get()->hero;
    return format("hero{}\n", describeStats(hero)) + describeItems(hero) + describeSpells(hero) + describeCompanions() +
           describeProgress(*World::get());
}

std::string runApp(const std::function<std::string(Game&)>& run) {
    const std::string answerFile = "answer";
    // Without this flush, the child would inherit a copy of the buffered output and print it a
    // second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Game game;
        writeFile(answerFile, run(game));
        std::fflush(nullptr);
        // _exit skips destructors and exit handlers that belong to the parent's test run, and also
        // the flushing of streams, hence the flush above. Failed expectations stay in the child's
        // memory, so the exit code carries them over. A failure from before the fork is inherited
        // and counts too.
        _exit(testing::Test::HasFailure());
    }

    // Stays non-zero if waitpid fails, so that is reported as well. A failed expectation or a
    // death by signal also gives a non-zero status.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the application's run failed";
    std::string answer = readFile(answerFile).value_or("");
    // Removed so that a later run that ends early, as a killed one does, yields an empty answer
    // instead of this one, and so that readFolder does not pick it up.
    std::filesystem::remove(files::writablePath(answerFile));
    return answer;
}

Folder readFolder() {
    Folder folder;
    for (const auto& file : std::filesystem::directory_iterator(files::writablePath())) {
        // A file that cannot be read appears with empty contents rather than being left out.
        folder[file.path().filename()] = files::read(file.path()).value_or("");
    }
    return folder;
}

void setFolder(const Folder& folder) {
    // readFolder returns a finished copy, so no directory is being walked while its files are
    // removed. An empty folder argument leaves no files behind.
    for (const auto& [name, bytes] : readFolder()) std::filesystem::remove(files::writablePath(name));
    for (const auto& [name, bytes] : folder) writeFile(name, bytes);
}

std::optional<std::string> readFile(const std::string& name) {
    return files::read(files::writablePath(name));
}

std::string readPlain(const std::string& name) {
    std::string text = readFile(name).value_or("");
    decryptXXTEA(text);
    return text;
}

// The text is taken by value because encryptXXTEA changes it in place.
void writePlain(const std::string& name, std::string text) {
    encryptXXTEA(text);
    writeFile(name, text);
}

// Changes the first occurrence only; calling it twice to turn 100 into 200 changes the first slot,
// then the second. If `from` is absent, find gives npos and replace throws std::out_of_range, so a
// test cannot go on with an unchanged text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace dusk
