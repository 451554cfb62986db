#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CsvParser.h"

namespace dusk {

struct RewardData;

/// Reads the game's 21 tables into the static records of this layer (docs/content.md lists their columns).
///
/// Loading never fails. A missing file leaves its table empty. A reference to a record that does not exist is logged
/// and left null. A malformed entry is logged with its file, row, column and value, and skipped.
class DataReader : public CsvParser {
public:
    /// How the rules, which this layer cannot see, take part in loadData. Either may be empty.
    struct Listener {
        /// Once, when the tables have been read: build the stage lists, the companions and the talent tree.
        std::function<void()> tablesLoaded;
        /// At the end of every loadData: create the hero with the default settings.
        std::function<void()> loadingEnded;
    };
    static void setListener(Listener listener);

    /// Answers the bytes of a table's file, or nothing. An empty source, the default, stands for the assets.
    using FileSource = std::function<std::string(const std::string& fileName)>;
    static void setFileSource(FileSource source);

    /// Loads every table unless that has been done, then tells the listener.
    static void loadData();
    /// Empties every table, so that loadData reads them again. Every pointer to a record dangles afterwards, which is
    /// why only tests and benchmarks do this.
    static void unloadData();

    static void openCsvFiles(Lines& lines, const std::string& fileName);
    static void openEncryptedCsvFiles(Lines& lines, const std::string& fileName);

    // The loaders, in the order in which they depend on each other.
    static void loadGlobalString();
    static void loadInApp();
    static void loadCoefficient();
    static void loadProjectileObject();
    static void loadSkillEffect();
    static void loadBaseSkill();
    static void loadHeroSkill();
    static void loadBaseObject();
    static void loadTalentTree();
    static void loadItem();
    static void loadHiredManReforge();
    static void loadStage();
    static void loadDungeonStage();
    static void loadDefenceStage();
    static void loadBackground();
    static void loadCostumeEffect();
    static void loadHiredExpd();
    static void loadExpdArea();
    static void loadDefenceRegen();

    /// Appends the reward that a text such as "itemGroup:ig_world1:2" describes; nothing for an empty text.
    /// False, and nothing is appended, when the text lacks its argument.
    static bool pushRewardStrDataToVector(std::string_view text, std::vector<RewardData>& rewards, int stageNumber);
};

}  // namespace dusk
