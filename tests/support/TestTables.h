#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace dusk {

/// Small game tables, written inside a test and read by the real loaders.
///
///     TestTables tables;
///     tables.effect("eBite", {{"minValue", 10}, {"maxValue", 10}});
///     tables.skill("sBite", {{"effects", "eBite"}, {"coolTime", 2}});
///     tables.object("wolf", {{"skills", "sBite"}, {"speed", 60}});
///     tables.stage(1, {{"victory", "killAll"}}, {"a:1:wolf:400'200"});
///     tables.load();
///
/// Columns go by the names in docs/content.md. A cell that a row leaves out gets a plain, workable default (listed in
/// TestTables.cpp); an unknown column throws. Repeating a skill's or an effect's name adds a rank.
class TestTables {
public:
    struct Cell {
        Cell(std::string column, std::string text) : column(std::move(column)), text(std::move(text)) {}
        Cell(std::string column, const char* text) : Cell(std::move(column), std::string(text)) {}
        template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
        Cell(std::string column, Number number) : Cell(std::move(column), format(number)) {}

        std::string column;
        std::string text;
    };

    /// A list of its own, so that a single {"column", "text"} is never taken for a pair of iterators.
    struct Cells : std::vector<Cell> {
        Cells() = default;
        Cells(std::initializer_list<Cell> cells) : vector(cells) {}
        /// The short form: "speed=60, skills=sBite, fly:40". An entry without "=" joins the "extra" cell, and "value"
        /// stands for both "minValue" and "maxValue".
        Cells(const std::string& text);
        Cells(const char* text) : Cells(std::string(text)) {}
    };
    using Texts = std::vector<std::string>;

    /// Adds a row to any table ("Item", "InApp"...). `key` is its first cell; `tail` follows the named columns.
    TestTables& row(const std::string& table, const std::string& key, const Cells& cells = {}, const Texts& tail = {});

    /// By default: a normal object of level 1 and grade 1, speed 50 and size 10, that always hits and never dodges.
    TestTables& object(const std::string& name, const Cells& cells = {}) { return row("BaseObject", name, cells); }
    /// By default: flies at speed 300 and hits its one target once.
    TestTables& projectile(const std::string& name, const Cells& cells = {}) { return row("Projectile", name, cells); }
    /// By default: instant, certain, physical, a sure hit, and adds its value to `takenDamage`.
    TestTables& effect(const std::string& name, const Cells& cells = {}) { return row("SkillEffect", name, cells); }
    /// By default: a direct, physical, hostile strike at the nearest enemy within range 50, with a cool time of 1 s.
    TestTables& skill(const std::string& name, const Cells& cells = {}) { return row("BaseSkill", name, cells); }
    TestTables& heroSkill(const std::string& name, const Cells& cells = {}) { return row("HeroSkill", name, cells); }
    TestTables& enchant(const std::string& group, const Cells& cells = {}) {
        return row("ItemReference", group, cells);
    }
    /// By default: a common weapon of level 1.
    TestTables& item(const std::string& name, const Cells& cells = {}) { return row("Item", name, cells); }
    /// By default: always draws the common weapon.
    TestTables& itemGroup(const std::string& name, const Cells& cells = {}) { return row("ItemGroup", name, cells); }
    TestTables& companion(const std::string& object, const Cells& cells = {}) {
        return row("HiredManReforge", object, cells);
    }
    /// `marks` has an "O" for each companion, in order, that has the trait.
    TestTables& trait(const std::string& word, const Cells& cells = {}, const Texts& marks = {}) {
        return row("HiredExpd", word, cells, marks);
    }
    TestTables& expeditionArea(const std::string& name, const Cells& cells = {}) {
        return row("ExpdArea", name, cells);
    }
    TestTables& background(const std::string& name, const Cells& cells = {}) { return row("Background", name, cells); }
    TestTables& stage(int number, const Cells& cells = {}, const Texts& spawns = {});
    TestTables& dungeon(int number, const Cells& cells = {});
    /// Every wave is of group 1 unless "wave1" to "wave15" say otherwise.
    TestTables& defence(int number, const Cells& cells = {});
    TestTables& defenceWave(int group, const Cells& cells = {});
    TestTables& product(int group, int index, Cells cells = {});
    TestTables& costume(const std::string& name, const Texts& bonuses);
    /// `rows` are the tree's rows from the first, each with up to five cells of effect names.
    TestTables& talents(const std::vector<Texts>& rows, const std::string& baseSkill = {},
                        const std::string& passive = {});
    /// The same text in every language.
    TestTables& text(const std::string& id, const std::string& text);

    /// Sets columns of the level table for every level, or for one. Until then every level has 100 life (monsters,
    /// companions and hero), 10 damage, 100 mana, 10 experience per kill and 100 to the next level, no regeneration,
    /// 100 % item stats, an item price base of 10, and as many skill points as its number.
    TestTables& levels(const Cells& cells);
    TestTables& level(int level, const Cells& cells);

    /// Uses this plain text as the whole file, header included.
    TestTables& raw(const std::string& table, std::string text);

    /// Whether the table has a row with that key, or any row when the key is empty.
    bool has(const std::string& table, const std::string& key = {}) const;

    /// Each table's plain text, by file name.
    std::map<std::string, std::string> files() const;
    /// Makes DataReader read these tables in place of the assets. Without any text(), the string table stays empty.
    void install() const;
    /// Forgets the tables that were loaded before, installs these and runs DataReader::loadData.
    void load() const;

private:
    static std::string format(double number);

    std::map<std::string, std::vector<Texts>> rows_;
    std::map<std::string, std::string> rawTexts_;
    Cells everyLevel_;
    std::map<int, Cells> singleLevels_;
};

}  // namespace dusk
