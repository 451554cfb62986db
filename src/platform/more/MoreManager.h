#pragma once

#include <functional>
#include <set>

#include "engine/net/HttpClient.h"
#include "platform/more/MoreCatalogue.h"

namespace dusk {

/// One game on the more-games page. The path is that of its icon in the writable folder.
struct _IconInfo {  // NOLINT(bugprone-reserved-identifier): the name the rest of the game knows
    bool installed = false;
    std::string path;
    std::string packageId;
};

/// The paths of the six decorations in the writable folder, in the order of `MoreDecoration`.
using _MoreEtcImgInfo =  // NOLINT(bugprone-reserved-identifier)
    std::array<std::string, MoreDecoration::count>;

/// What the more-games page shows.
struct MorePage {
    static constexpr int iconCount = 12;

    QRVL_SCREEN screen = QRVL_SCREEN::portrait;
    _MoreEtcImgInfo decorations;
    std::vector<_IconInfo> icons;
};

/// The service behind the page that advertises the publisher's other games. Once the Java side has started it, it
/// fetches the catalogue and keeps its pictures in the writable folder.
///
/// Any failure leaves it not ready for this run, and the page is not offered. A stored picture that does not decode
/// is deleted, so that the next run fetches it again.
class MoreManager {
public:
    enum class ImageType { webp, png };

    static MoreManager* getInstance();
    /// Destroys the instance; replies that are still on their way are dropped.
    static void closeInstance();

    /// Starts the service afresh, dropping the replies to an earlier start.
    void connect_cdn(MoreAudience audience, ImageType imageType, bool off = false);
    /// Notes a game that is installed on this device.
    void setPackagename(std::string packageId) { installed_.push_back(std::move(packageId)); }

    /// Whether to show the page. The first call of a run also rolls against the catalogue's rate.
    bool isMoreViewOk();
    /// The decorations and twelve icons picked at random; nothing until the service is ready.
    std::optional<MorePage> getIconlist() const;

private:
    void fetch(const std::string& url, std::function<void(const std::string& body)> use);
    void setMoreJson_main(std::string_view text);
    void connect_cdn_new(const std::string& url);
    void setMoreJson(std::string_view text);
    /// Answers where the picture will be, and fetches it unless it is there. Nothing for an unsafe file name.
    std::optional<std::string> obtainPicture(const std::string& urlWithoutExtension);
    /// Obtains one decoration; false when its URL cannot be used.
    bool setEtcProc(MoreDecoration::Kind kind, const std::string& urlWithoutExtension);
    void package_install_check();

    MoreAudience audience_;
    std::string imageExtension_;
    bool off_ = false;
    bool firstAsk_ = true;
    bool ready_ = false;
    int rate_ = MoreCatalogue::defaultRate;
    _MoreEtcImgInfo g_etcInfo;
    std::vector<_IconInfo> icons_;  ///< Every game that may be shown.
    std::set<std::string> awaitedPaths_;
    std::vector<std::string> installed_;
    std::vector<HttpClient::Request> requests_;
};

}  // namespace dusk
