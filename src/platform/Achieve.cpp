#include "platform/Achieve.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonText.h"

namespace dusk {
namespace {

static_assert(buildSettings::achievementIds.size() == Achieve::count);
static_assert(buildSettings::leaderboardIds.size() == LeaderBoard::count);

Json::Value achieveJson;
/// The file exists but could not be read, so it may hold counters that memory lacks.
bool fileIsUnread = false;

std::string filePath() {
    return files::writablePath("achieve");
}

std::string idOf(const auto& ids, auto type) {
    const auto index = static_cast<std::size_t>(type);
    return std::string(index < ids.size() ? ids[index] : "none");
}

}  // namespace

std::string Achieve::VarToStr(ACHIEVE_TYPE type) {
    return idOf(buildSettings::achievementIds, type);
}

ACHIEVE_TYPE Achieve::StrToVar(std::string_view id) {
    int type = 0;
    while (type < count && buildSettings::achievementIds[type] != id) ++type;
    return ACHIEVE_TYPE{type};
}

bool Achieve::isStepAchieve(ACHIEVE_TYPE type) {
    return type >= ACHIEVE_TYPE::fewExpeditions && type <= ACHIEVE_TYPE::heroLevel;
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
    const std::string prefix = std::to_string(slot) + "_";
    for (const std::string& name : achieveJson.getMemberNames()) {
        if (name.starts_with(prefix)) achieveJson.removeMember(name);
    }
}

bool Achieve::replaceCounters(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed || !(parsed->isObject() || parsed->isNull())) return false;
    achieveJson = std::move(*parsed);
    fileIsUnread = false;
    return true;
}

// The file's text is followed by one zero byte.

void Achieve::LoadAchieveJson() {
    const auto text = files::read(filePath());
    fileIsUnread = !text && files::exists(filePath());
    if (fileIsUnread) logError("Cannot read {}; this run leaves it as it is", filePath());
    if (text) replaceCounters(text->c_str());
}

void Achieve::SaveAchieveJson() {
    if (!fileIsUnread) files::writeSafely(filePath(), countersText() + '\0');
}

std::string LeaderBoard::VarToStr(LEADERBOARD_TYPE type) {
    return idOf(buildSettings::leaderboardIds, type);
}

}  // namespace dusk
