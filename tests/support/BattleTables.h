#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// Game tables for a battle test, written a row at a time by naming only the cells that matter:
///
///     tables.effect("eHit", "stat=takenDamage, value=30");
///     tables.skill("sHit", "range=40, coolTime=1, effects=eHit");
///     tables.object("orc", "speed=30, skills=sHit");
///
/// The column names and their defaults are listed in BattleTables.cpp; any other name goes into the row's cell of
/// extra elements or attributes. Lengths are in table units, so speed, size and range come out doubled.
/// Unless a test defines them, there are the hero "hero01", the skill-less "dummy" and an empty stage 1 that cannot be
/// won. At every level a monster has 100 life, 10 damage and is worth 10 experience; the hero has 1000 life, 100 mana
/// and 20 damage, and needs 100 experience.
class BattleTables {
public:
    /// Repeating a name adds a rank. "value" sets both ends of the value range.
    void effect(std::string_view name, std::string_view cells = {});
    void skill(std::string_view name, std::string_view cells = {});
    void projectile(std::string_view name, std::string_view cells = {});
    void object(std::string_view name, std::string_view cells = {});
    void stage(int number, std::string_view cells = {}, const std::vector<std::string>& spawns = {});
    /// Gives the hero a skill in a spell slot.
    void spell(std::string_view skillName, int slot);
    /// A line of any table, as it stands in the file.
    void row(const std::string& fileName, std::string line);

    /// Loads the tables in place of any earlier ones and starts a new player.
    void load() const;

private:
    bool has(const std::string& fileName, std::string_view firstCell = {}) const;
    void addDefaults();
    std::string text(const std::string& fileName) const;

    std::map<std::string, std::vector<std::string>> files_;
};

}  // namespace dusk
