/*
 * Turns the two JSON files of the more-games service into what one audience may see. The main file
 * leads from the game's own id to a category, and from the category to the URL of the list file.
 * The list file yields the rate, the decorations and the games that pass the country and own-id
 * checks. Missing entries are read as a fallback word, which the checks then recognise.
 */
#include "platform/more/MoreCatalogue.h"

#include <algorithm>

#include "platform/PlatformText.h"
#include "platform/ReplyReader.h"

namespace dusk {
namespace {

// The fallback for a missing entry. A list may also spell it out as a value, so `isBlank` covers
// both cases with one test.
const std::string absent = "empty";

struct PlatformKeys {
    const char* id;
    const char* allowedCountries;
    const char* deniedCountries;
};
constexpr PlatformKeys androidKeys{"AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"};
constexpr PlatformKeys iosKeys{"iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"};

// The order must follow `MoreDecoration::Kind`, because the URLs are later looked up by that
// index. Only the background depends on the screen.
std::array<const char*, MoreDecoration::count> decorationKeys(QRVL_SCREEN screen) {
    const char* background = screen == QRVL_SCREEN::landscape ? "BG_IMG_URL_ROW" : "BG_IMG_URL_COL";
    return {background, "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"};
}

bool isBlank(std::string_view text) {
    return text.empty() || iequals(text, absent);
}

bool isUnrestricted(std::string_view countries) {
    return isBlank(countries) || iequals(countries, "all");
}

/// Whether a piece of the list starts with the same `length` characters as `item`.
bool lists(std::string_view list, std::string_view item, std::size_t length = std::string_view::npos) {
    return std::ranges::any_of(splitAtBars(list),
                               [&](const auto& piece) { return iequalsPrefix(piece, item, length); });
}

// A list of allowed countries takes precedence: with "KR|US" allowed, "KR" passes and "JP" does
// not, whatever the denied list says. The denied list counts only when the allowed one is blank or
// "all": with "JP|CN" denied, "JP" is refused and "KR" passes. A device without a country sees a
// game only if neither list restricts it.
bool mayBeShownIn(std::string_view country, std::string_view allowed, std::string_view denied) {
    constexpr std::size_t codeLength = 2;
    if (isUnrestricted(allowed) && isUnrestricted(denied)) return true;
    if (country.empty()) return false;
    return isUnrestricted(allowed) ? !lists(denied, country, codeLength) : lists(allowed, country, codeLength);
}

std::vector<MoreCatalogue::Game> readGames(ReplyReader& reader, const MoreAudience& audience) {
    const PlatformKeys& keys = audience.platform == QRVL_OS::android ? androidKeys : iosKeys;
    std::vector<MoreCatalogue::Game> games;
    for (const Json::Value& entry : reader.array(reader.root(), "PACKAGE")) {
        const MoreCatalogue::Game game{reader.text(entry, keys.id, absent), reader.text(entry, "IMG_URL", absent)};
        const std::string allowed = reader.text(entry, keys.allowedCountries, absent);
        const std::string denied = reader.text(entry, keys.deniedCountries, absent);

        // Package ids are told apart by case, so only the very same id is this game.
        if (isBlank(game.id) || isBlank(game.iconUrl) || game.id == audience.ownId) continue;
        if (mayBeShownIn(audience.country, allowed, denied)) games.push_back(game);
    }
    return games;
}

}  // namespace

std::optional<std::string> MoreCatalogue::findListUrl(std::string_view mainFile, const std::string& ownId) {
    const std::string none = "none";
    ReplyReader reader(mainFile);
    const std::string category = reader.text(reader.object(reader.root(), "APPS"), ownId, none);
    const std::string url = reader.text(reader.object(reader.root(), "CATEGORYS"), category, none);

    // A category or URL that merely begins with "none" also counts as not named.
    const bool named = !iequalsPrefix(category, none, none.size()) && !iequalsPrefix(url, none, none.size());
    return reader.isValid() && named ? std::optional(url) : std::nullopt;
}

std::optional<MoreCatalogue> MoreCatalogue::parse(std::string_view listFile, const MoreAudience& audience) {
    ReplyReader reader(listFile);
    const std::string barred = reader.text(reader.root(), "DENY_APPID", absent);
    // One unusable decoration voids the whole catalogue further down, while an incomplete game
    // entry costs only that game; this bar comes first and ends the reading at once.
    if (!isBlank(barred) && lists(barred, audience.ownId)) return std::nullopt;

    MoreCatalogue catalogue;
    catalogue.rate = reader.number(reader.root(), "RATE", defaultRate);
    std::ranges::transform(decorationKeys(audience.screen), catalogue.decorationUrls.begin(),
                           [&](const char* key) { return reader.text(reader.root(), key, absent); });
    catalogue.games = readGames(reader, audience);

    if (!reader.isValid() || std::ranges::any_of(catalogue.decorationUrls, isBlank)) return std::nullopt;
    return catalogue;
}

}  // namespace dusk
