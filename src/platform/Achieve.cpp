/*
 * Keeps the counters in one JSON value in memory and translates between achievement or leaderboard
 * types and the ids from the build settings. The id maps fill themselves on the first lookup. A
 * changed counter reaches the disk only through `SaveAchieveJson`, which holds back while an
 * existing file could not be read. Replacing the counters, from the file or from another text,
 * lifts that hold.
 */
#include "platform/Achieve.h"

#include <algorithm>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonText.h"

namespace dusk {
namespace {

// Ids are matched to enumerators by position alone, so a missing or extra one has to stop the
// build.
static_assert(buildSettings::achievementIds.size() == Achieve::count);
static_assert(buildSettings::leaderboardIds.size() == LeaderBoard::count);

Json::Value achieveJson;
/// The file exists but could not be read, so it may hold counters that memory lacks.
bool fileIsUnread = false;

std::string filePath() {
    return files::writablePath("achieve");
}

template <class Type>
void fillFromSettings(std::map<Type, std::string>& map, const auto& ids) {
    if (!map.empty()) return;
    // The position becomes the type: `ids[12]` belongs to `dungeonFloor10`.
    for (std::size_t index = 0; index < ids.size(); ++index) map.emplace(Type(index), ids[index]);
}

template <class Type>
std::string idOf(const std::map<Type, std::string>& map, Type type) {
    const auto found = map.find(type);
    return found == map.end() ? "none" : found->second;
}

}  // namespace

std::map<ACHIEVE_TYPE, std::string> Achieve::achieveMap;
const std::vector<ACHIEVE_TYPE> Achieve::stepAchieveVec = {ACHIEVE_TYPE::fewExpeditions, ACHIEVE_TYPE::manyExpeditions,
                                                           ACHIEVE_TYPE::companionsUnlocked, ACHIEVE_TYPE::heroLevel};
std::map<LEADERBOARD_TYPE, std::string> LeaderBoard::leaderBoardMap;

void Achieve::checkAchieveMapVar() {
    fillFromSettings(achieveMap, buildSettings::achievementIds);
}

std::string Achieve::VarToStr(ACHIEVE_TYPE type) {
    checkAchieveMapVar();
    return idOf(achieveMap, type);
}

ACHIEVE_TYPE Achieve::StrToVar(std::string_view id) {
    checkAchieveMapVar();
    const auto found = std::ranges::find(achieveMap, id, [](const auto& entry) { return entry.second; });
    return found == achieveMap.end() ? ACHIEVE_TYPE::none : found->first;
}

bool Achieve::isStepAchieve(ACHIEVE_TYPE type) {
    return std::ranges::find(stepAchieveVec, type) != stepAchieveVec.end();
}

int Achieve::counter(const std::string& name) {
    const Json::Value value = achieveJson.get(name, 0);
    return value.isInt() ? value.asInt() : 0;
}

void Achieve::setCounter(const std::string& name, int value) {
    achieveJson[name] = value;
}

std::string Achieve::countersText() {
    return achieveJson.toStyledString();
}

void Achieve::removeSlotCounters(int slot) {
    // The underscore ends the number, so slot 1 does not also match the names that begin with
    // "10_".
    const std::string prefix = std::to_string(slot) + "_";
    // The names are a copy, so removing members does not disturb the loop.
    for (const std::string& name : achieveJson.getMemberNames()) {
        if (name.starts_with(prefix)) achieveJson.removeMember(name);
    }
}

bool Achieve::replaceCounters(std::string_view text) {
    auto parsed = parseJson(text);
    // Null is accepted because JsonCpp treats it as an empty object; an array or a plain number
    // would fail on lookup by name.
    if (!parsed || !(parsed->isObject() || parsed->isNull())) return false;
    achieveJson = std::move(*parsed);
    fileIsUnread = false;
    return true;
}

// The file's text is followed by one zero byte.

void Achieve::LoadAchieveJson() {
    const auto text = files::read(filePath());
    // A missing file does not count as unread, so the first save can create it.
    fileIsUnread = !text && files::exists(filePath());
    if (fileIsUnread) logError("Cannot read {}; this run leaves it as it is", filePath());
    // `c_str()` ends the text at the zero byte that the save appended, which the parser should not
    // see.
    if (text) replaceCounters(text->c_str());
}

void Achieve::SaveAchieveJson() {
    if (!fileIsUnread) files::writeSafely(filePath(), countersText() + '\0');
}

void LeaderBoard::checkLeaderBoardMapVar() {
    fillFromSettings(leaderBoardMap, buildSettings::leaderboardIds);
}

std::string LeaderBoard::VarToStr(LEADERBOARD_TYPE type) {
    checkLeaderBoardMapVar();
    return idOf(leaderBoardMap, type);
}

}  // namespace dusk
