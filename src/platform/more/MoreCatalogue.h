#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

enum class QRVL_OS { android, ios };
enum class QRVL_SCREEN { landscape, portrait };

/// The pictures that dress the more-games page.
struct MoreDecoration {
    enum Kind { background, installedBadge, iconFrame, publisherButton, startButton, closeButton, count };
};

/// Who asks for the more-games catalogue.
struct MoreAudience {
    QRVL_OS platform = QRVL_OS::android;
    QRVL_SCREEN screen = QRVL_SCREEN::portrait;
    std::string ownId;
    std::string country;
};

/// What the publisher's list file offers one audience. The URLs of pictures lack their extension.
struct MoreCatalogue {
    struct Game {
        std::string id;
        std::string iconUrl;
    };

    static constexpr int defaultRate = 10;

    /// The URL of the list file that the main file names for a game; nothing when it names none or is malformed.
    static std::optional<std::string> findListUrl(std::string_view mainFile, const std::string& ownId);
    /// Nothing when the list file is malformed, lacks a decoration or bars the audience's own game.
    static std::optional<MoreCatalogue> parse(std::string_view listFile, const MoreAudience& audience);

    int rate = defaultRate;  ///< The chance, in percent, that the page is offered at the start.
    std::array<std::string, MoreDecoration::count> decorationUrls;
    std::vector<Game> games;  ///< Those that may be shown to the audience.
};

}  // namespace dusk
