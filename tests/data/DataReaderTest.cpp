/*
 * Runs the whole loader over small tables and checks when it reports, what it logs and what it
 * keeps. Tables are built in memory, loaded through DataReader, and judged by the captured log and
 * by the objects that come out. Two tests feed one mistake at a time through expectMessages; the
 * last damages generated tables at random and asks only that loading gets to its end.
 */
#include "data/DataReader.h"

#include "Loaded.h"
#include "data/Cipher.h"
#include "data/items/Item.h"
#include "data/objects/BaseObject.h"
#include "data/stages/StageRecord.h"
#include "data/stats/Coefficient.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "support/GeneratedTables.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reader = Loaded;

// The second load finds the tables in place and skips them, so "tables" is heard once, but the end
// of loading is announced each time. The single stage shows that nothing was added twice.
TEST_F(Reader, LoadsOnceButEndsEveryTime) {
    std::string events;
    DataReader::setListener({.tablesLoaded = [&] { events += "tables "; }, .loadingEnded = [&] { events += "hero "; }});

    tables.stage(1).load();
    DataReader::loadData();

    EXPECT_EQ(events, "tables hero hero ");
    EXPECT_EQ(StageRecord::normalStages.size(), 1u);
}

TEST_F(Reader, ReadsTheAssetsAndIsSilentAboutMissingFiles) {
    // Each level's second cell is ten times the level, and no row fills the third. The blank line
    // after the header must be skipped without a message.
    std::string levels = "level,life,damage\n\n";
    for (int level = 1; level <= 120; ++level) levels += fmt::format("{0},{0}0\n", level);
    // The loader expects its tables encrypted, so the text must be encrypted before it is written.
    encryptXXTEA(levels);
    files::writeSafely(files::writablePath("Level.csv"), levels);
    // The folder holds Level.csv and none of the other tables, which is how the test gets its
    // missing files.
    files::setAssetsFolder(files::writablePath());

    DataReader::loadData();

    const Coefficient& table = Coefficient::get();
    EXPECT_EQ(table[1][Coefficient::monsterLife], 10);
    EXPECT_EQ(table[1][Coefficient::heroMana], 0);
    // A level above 100 reads the row of 100, which holds 1000, although the file goes on to 120.
    // A level below the table reads as 0.
    EXPECT_EQ(table[133][Coefficient::monsterLife], 1000);
    EXPECT_EQ(table[-4][Coefficient::monsterLife], 0);
    EXPECT_THAT(log.lines(), IsEmpty());
}

// One bad row and the log line that it must cause. Cells go in by column name, and the tail holds
// those that follow the named columns. The message need only be a part of the line.
struct Mistake {
    std::string table;
    TestTables::Cells cells;
    TestTables::Texts tail;
    std::string message;
    std::string key = "7";
};

/// Loads each mistake in a row keyed "7", or by its own key, of otherwise sound tables, and expects its message and no
/// other.
void expectMessages(const std::vector<Mistake>& mistakes, LogCapture& log) {
    for (const Mistake& mistake : mistakes) {
        // Each load is judged by itself, so messages of the mistake before must be gone.
        log.clear();
        // The wolf, the eBite effect and the sBite skill are sound things to refer to. A mistake
        // can then point at something that exists but is wrong for its place, such as a companion
        // reward that names a plain wolf.
        TestTables()
            .object("wolf")
            .effect("eBite")
            .skill("sBite")
            .row(mistake.table, mistake.key, mistake.cells, mistake.tail)
            .load();
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(mistake.message)));
    }
}

// Each row refers to something that does not exist, mostly x, or that does not fit there. The
// texts are matched literally, so whoever rewords a message in the loader must change it here too.
TEST_F(Reader, NamesEveryBadReference) {
    expectMessages(
        {
            {"Projectile", {{"next", "x"}}, {}, "7 없는 프로젝타일을 다음 프로젝타일로 연결하려고 한다.x"},
            {"Projectile", {{"images", "x:a"}}, {}, "이펙트이미지 (조건) 잘못입력"},
            {"BaseObject", {{"type", "x"}}, {}, "없는 타입이다 7"},
            {"BaseObject", {{"skills", "x:5"}}, {}, "7오브젝트가 없는 스킬(x)을"},
            {"BaseObject", {{"passives", "x"}}, {}, "x 없는 패시브이펙트를"},
            {"SkillEffect", {{"aim", "summon"}, {"children", "x"}}, {}, "소환수로 로딩하려고 했다 x"},
            {"SkillEffect", {{"aim", "what"}}, {}, "버그겟지? : 7"},
            {"SkillEffect", {{"aim", "x:y"}}, {}, "스킬이펙트 타겟 데이터 입력오류"},
            {"SkillEffect", {{"aim", "eBite:x"}}, {}, "7 x 이펙 엘레먼트 오류"},
            {"SkillEffect", {{"aim", "sBite:x"}}, {}, "x 스킬엘레먼트 오류"},
            {"SkillEffect", {{"aim", "heroSkill:x"}}, {}, "히어로 스킬 데이터 입력오류"},
            {"SkillEffect", {{"children", "hit:eBite"}}, {}, "구성되어야 한다. hit:eBite"},
            {"SkillEffect", {{"children", "hit:x:me"}}, {}, "차일드로 없는 (x) 입력"},
            {"BaseSkill", {{"activeType", ""}}, {}, "7 스킬 activeType"},
            {"BaseSkill", {{"target", "me x:1"}}, {}, "타겟데이터 오류"},
            {"BaseSkill", {{"target", "me onlyObject:x"}}, {}, "onlyObjectpList에 넣으려고 한다. x"},
            {"BaseSkill", {{"searches", "effect:x:random"}}, {}, "서치하려고 함. x"},
            {"BaseSkill", {{"children", "end:x"}}, {}, "7스킬이 없는 x스킬을"},
            {"BaseSkill", {{"children", "end:sBite"}}, {}, "7스킬의 차일드 스킬인 sBite에서"},
            {"BaseSkill", {{"extra", "x:1"}}, {}, "없는 스킬엘레먼트 입력 x"},
            {"BaseSkill", {{"projectile", "x"}}, {}, "프로젝타일 데이터 오류 x"},
            {"BaseSkill", {{"effects", "x"}}, {}, "없는이펙트를 로딩하려고 한다 7 x"},
            {"HeroSkill", {}, {}, "7 없는 스킬을 영웅스킬에"},
            {"ItemReference", {{"effect", "x"}}, {}, "x 없는 스킬이펙트를"},
            {"Item", {{"enchantGroups", "x"}}, {}, "7 아이템에서 없는 인챈트 그룹 찾으려고함. x"},
            {"HiredManReforge", {}, {}, "7 없는 오브젝트를 용병으로"},
            {"Stage", {{"rewards", "skill:sBite"}}, {}, "잘못된 스킬이 셋팅되었음 7, sBite"},
            {"Stage", {{"rewards", "hired:wolf"}}, {}, "잘못된 용병이 셋팅되었음 7, wolf"},
            {"Stage", {{"victory", "kill:x"}}, {}, "7스테이지에서 없는 오브젝트 (x)"},
            {"Stage", {{"victory", "x"}}, {}, "승리조건이 잘못입력되었음!"},
            {"Stage", {}, {"d:1:x=1;0"}, "d타입으로 없는 오브젝트를 로딩하려고 했다 x"},
            {"Stage", {}, {"t:x:die:1"}, "트리거로 사용하려고 했다 x"},
            {"Dungeon", {{"bosses", "x:1"}}, {}, "던전(7) 오브젝트 데이터 오류 (x)"},
        },
        log);

    log.clear();
    // Gives two messages: one names the effect, and the other counts such effects at the end. That
    // is why it cannot go through expectMessages, which accepts just one.
    tables.effect("eLoose", {{"attribute", ""}}).load();
    EXPECT_THAT(log.lines(), ElementsAre("eLoose 이펙트의 attribute가 none이다.",
                                         "1개의 skillEffect가 attribute셋팅이 안되어있다."));
}

// Rows and columns count from 1 and the header is row 1, so the bad row is mostly row 2. In
// BaseObject it is row 3, because the wolf comes first. The ExpdArea row with the bad gold needs a
// real area as its key, or it would fail on column 1 instead, as the row after it does.
TEST_F(Reader, PointsAtEveryMalformedCell) {
    expectMessages(
        {
            {"InApp", {{"group", 5}}, {}, "InApp.csv, row 2, column 2: the place is outside the catalogue: \"5,\""},
            {"InApp", {{"group", 2147483647}, {"index", -1}}, {}, "InApp.csv, row 2, column 2"},
            {"ItemGroup", {{"name", "ig_fielddrop"}, {"number", 61}}, {}, "ItemGroup.csv, row 2, column 1"},
            {"ItemGroup", {{"name", "ig_cash0_head"}}, {}, "\"ig_cash0_head\""},
            {"Item", {{"series", "max"}}, {}, "Item.csv, row 2, column 3"},
            {"ItemReference", {{"haste", 5}}, {}, "column 17: expected a range, min~max: \"5\""},
            {"HiredExpd", {}, {"O", "O"}, "HiredExpd.csv, row 2, column 5"},
            {"HiredManReforge", {{"object", "wolf"}, {"option2", "s:damage:5"}}, {}, "column 11"},
            {"ExpdArea", {{"gold", "5|50"}}, {}, "ExpdArea.csv, row 2, column 6", "minearea"},
            {"ExpdArea", {}, {}, "ExpdArea.csv, row 2, column 1: there is no such area: \"7\""},
            {"CostumeEffect", {{"bonusCount", 2000000000}}, {"eBite"}, "CostumeEffect.csv, row 2, column 2"},
            {"BaseObject", {{"sounds", "dead"}}, {}, "BaseObject.csv, row 3, column 8"},
            {"SkillEffect", {{"aim", "objectCondition"}, {"children", "lifeRateBelow:eBite:me"}}, {}, "column 15"},
            {"Stage", {{"rewards", "exp"}}, {}, "Stage.csv, row 2, column 7"},
            {"Stage", {}, {"a:1:wolf:5"}, "column 13: expected 2 pieces joined by ''': \"5\""},
        },
        log);
}

// A bad piece costs only itself. "fly" has no value and is dropped while gaugeMod:2 next to it is
// read; the first placement lacks its "=" part, and the second is kept with its delay of 5.
TEST_F(Reader, SkipsOnlyTheMalformedEntry) {
    tables.object("wolf", {{"extra", "fly gaugeMod:2"}}).stage(1, {}, {"d:1:wolf;9", "d:1:wolf=2;5"}).load();

    EXPECT_EQ(BaseObject::getBaseObject("wolf")->getStatValue(Stat::gaugeMod), 2);
    EXPECT_THAT(StageRecord::normalStages.at(0).objectInfos, ElementsAre(testing::Field(&ObjectInfo::firstDelay, 5)));
}

int below(std::size_t count) {
    return random::below(static_cast<int>(count));
}

std::string mutated(std::string text) {
    const std::string junk[] = {"",    ",",   "\n",   "\"",         " ",           ":",  "|",    "~",
                                "&",   "=",   ";",    "/",          "'",           "[",  "-",    "_",
                                "max", "nan", "1e99", "2147483647", "-2147483648", "%s", "\xff", std::string(1, '\0')};
    // One text in three is cut at a random place, as if a file had ended early.
    if (below(3) == 0) text.resize(below(text.size()));
    // The number of edits grows with the text: 400 characters get 11. Each one replaces up to
    // three characters with a piece of junk.
    for (std::size_t edits = 1 + text.size() / 40; edits > 0; --edits) {
        // The header and an early quote or NUL would hide the rest of the table, so those are mostly spared.
        const std::size_t at = below(text.size());
        const std::string& piece = junk[below(std::size(junk))];
        // Without a line break, find returns npos and the whole text counts as header. Edits that
        // would hide the rest still go through one time in 20.
        const bool hidesTheRest = at < text.find('\n') || piece == "\"" || piece[0] == '\0';
        if (piece.empty() || !hidesTheRest || below(20) == 0) text.replace(at, below(4), piece);
    }
    return text;
}

/// What this looks for (a crash, an exception, an overflow) shows best under the sanitizers.
TEST_F(Reader, SurvivesMutatedAndTruncatedCopiesOfEveryTable) {
    // The undamaged tables must load silently first; otherwise the damage could not be told from a
    // fault of the generator.
    generatedTables(1).load();
    ASSERT_THAT(log.lines(), IsEmpty());
    const auto soundFiles = generatedTables(1).files();
    ASSERT_EQ(soundFiles.size(), 21u);

    for (const auto& [victim, soundText] : soundFiles) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // loadData does not read tables that are already loaded, so without this the damaged
            // copy would not be looked at.
            DataReader::unloadData();
            DataReader::setFileSource([&, &victim = victim, &soundText = soundText](const std::string& name) {
                std::string text = name == victim ? mutated(soundText) : soundFiles.at(name);
                // The loader reads the text table as it is and decrypts the others, so the damage
                // is done before the encryption and reaches the parser.
                if (name != "globalstring.csv") encryptXXTEA(text);
                return text;
            });
            DataReader::loadData();

            const std::size_t floors = StageRecord::dungeonFloors.size();
            // The 20 floors show that loading went past the bad table. Only damage to the Dungeon
            // table itself may change their number.
            EXPECT_TRUE(floors == 20 || victim == "Dungeon.csv") << "a bad " << victim << " must not stop the loading";
            log.clear();
        }
    }
}

}  // namespace

}  // namespace dusk
