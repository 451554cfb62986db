/*
 * Runs the more-games service as a chain of downloads: the main file names the list file, and the
 * list file names the pictures. Each reply starts the next step, and `package_install_check` runs
 * after the list and after each stored picture until nothing is awaited. Only then can the service
 * become ready, which is what `isMoreViewOk` and `getIconlist` go by. A step that fails simply
 * does not continue the chain.
 */
#include "platform/more/MoreManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "platform/PlatformText.h"
#include "platform/ServiceUrls.h"

namespace dusk {
namespace {

std::unique_ptr<MoreManager> instance;

/// The name comes from a remote list. With the image extension behind it, it can name neither a save nor a folder.
bool isSafeFileName(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
    return !name.empty() && name.find_first_not_of(allowed) == name.npos;
}

bool is_exist_file(const std::string& path) {
    return files::exists(path);
}

/// Whether the file is a picture; deletes it when not.
bool keepIfPicture(const std::string& path) {
    if (Image::decode(files::read(path).value_or(""))) return true;
    files::remove(path);
    return false;
}

}  // namespace

MoreManager* MoreManager::getInstance() {
    if (!instance) instance = std::make_unique<MoreManager>();
    return instance.get();
}

void MoreManager::closeInstance() {
    instance.reset();
}

void MoreManager::connect_cdn(MoreAudience audience, ImageType imageType, bool off) {
    // The reset clears everything, including the requests under way and the mark of the first ask.
    // The installed games are carried across it, since Java may have named them before the start.
    auto installed = std::move(installed_);
    *this = {};
    installed_ = std::move(installed);
    audience_ = std::move(audience);
    imageExtension_ = imageType == ImageType::png ? ".png" : ".webp";
    off_ = off;

    const std::string& endpoint = ServiceUrls::get().contentDelivery;
    if (endpoint.empty()) return;
    fetch(endpoint + "/moregame/main.json", [this](const std::string& body) { setMoreJson_main(body); });
}

bool MoreManager::isMoreViewOk() {
    // The first call spends the roll even if the service is not ready yet; later calls answer
    // readiness alone. With a rate of 10, the rolls 0 to 9 out of 0 to 99 offer the page.
    if (!std::exchange(firstAsk_, false)) return ready_;
    return !off_ && ready_ && random::below(100) < rate_;
}

std::optional<MorePage> MoreManager::getIconlist() const {
    if (!ready_) return std::nullopt;

    MorePage page{.screen = audience_.screen, .decorations = g_etcInfo, .icons = icons_};
    const int count = static_cast<int>(page.icons.size());
    // Shuffles only the first twelve places: each swaps with itself or a random later one, so no
    // entry is picked twice. Being ready guarantees at least twelve icons, so `count - i` stays at
    // 1 or more.
    for (int i = 0; i < MorePage::iconCount; ++i) std::swap(page.icons[i], page.icons[i + random::below(count - i)]);
    page.icons.resize(MorePage::iconCount);
    return page;
}

void MoreManager::fetch(const std::string& url, std::function<void(const std::string&)> use) {
    // The callbacks hold `this`, so the requests are kept in the manager and go when it is reset
    // or destroyed.
    requests_.push_back(HttpClient::getInstance()->get(url, [use = std::move(use)](const HttpResponse& response) {
        if (response.isOk()) use(response.body);
    }));
}

void MoreManager::setMoreJson_main(std::string_view text) {
    if (const auto url = MoreCatalogue::findListUrl(text, audience_.ownId)) connect_cdn_new(*url);
}

void MoreManager::connect_cdn_new(const std::string& url) {
    fetch(url, [this](const std::string& body) { setMoreJson(body); });
}

void MoreManager::setMoreJson(std::string_view text) {
    const auto catalogue = MoreCatalogue::parse(text, audience_);
    if (!catalogue) return;
    rate_ = catalogue->rate;

    for (int kind = 0; kind < MoreDecoration::count; ++kind) {
        // A decoration with an unusable name ends the setup, whereas a game with one is merely
        // left out below.
        if (!setEtcProc(MoreDecoration::Kind(kind), catalogue->decorationUrls[kind])) return;
    }
    for (const MoreCatalogue::Game& game : catalogue->games) {
        if (const auto path = obtainPicture(game.iconUrl)) icons_.push_back({.path = *path, .packageId = game.id});
    }
    // Needed when every picture is already stored, because then no download arrives to trigger the
    // check.
    package_install_check();
}

bool MoreManager::setEtcProc(MoreDecoration::Kind kind, const std::string& urlWithoutExtension) {
    const auto path = obtainPicture(urlWithoutExtension);
    if (path) g_etcInfo[kind] = *path;
    return path.has_value();
}

std::optional<std::string> MoreManager::obtainPicture(const std::string& urlWithoutExtension) {
    // "pics/bg_row" gives "bg_row". Without a slash, `npos + 1` wraps to 0 and the whole text is
    // the name.
    const std::string name = urlWithoutExtension.substr(urlWithoutExtension.rfind('/') + 1);
    if (!isSafeFileName(name)) {
        logError("The more-games list names a picture whose file name is not allowed");
        return std::nullopt;
    }

    const std::string path = files::writablePath(name + imageExtension_);
    // A stored file must not enter the awaited set, as nothing would take it out again. A path
    // already in the set is being fetched, so two games can share one icon with a single request.
    if (is_exist_file(path) || !awaitedPaths_.insert(path).second) return path;

    fetch(urlWithoutExtension + imageExtension_, [this, path](const std::string& body) {
        if (!files::writeSafely(path, body)) return;
        awaitedPaths_.erase(path);
        package_install_check();
    });
    return path;
}

void MoreManager::package_install_check() {
    if (!awaitedPaths_.empty() || icons_.size() < MorePage::iconCount) return;

    bool allDecode = true;
    // `&=` does not short-circuit, so each broken picture is deleted in this run, not just the
    // first one found.
    for (const std::string& path : g_etcInfo) allDecode &= keepIfPicture(path);
    for (_IconInfo& icon : icons_) {
        allDecode &= keepIfPicture(icon.path);
        icon.installed = std::ranges::any_of(installed_, [&](const auto& id) { return iequals(id, icon.packageId); });
    }
    ready_ = allDecode;
}

}  // namespace dusk
