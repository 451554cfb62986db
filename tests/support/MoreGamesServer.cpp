/*
 * Fills a loopback server with a catalogue, its pictures and the index that leads to it, then
 * points the game's content address at itself. The constructor builds `list` in memory; only
 * `startService` publishes it and makes the native calls, so a test can edit the list before that.
 */
#include "support/MoreGamesServer.h"

#include "engine/files/Files.h"
#include "engine/jni/Jni.h"
#include "engine/render/Image.h"
#include "platform/ServiceUrls.h"
#include "platform/more/MoreExports.h"

namespace dusk {
namespace {

// The encoder writes to a path, so the bytes take a detour through a scratch file. Every call uses
// the same path, so calls must not overlap.
std::string plainPng(PixelSize size, Color4 color) {
    const std::string path = files::writablePath("picture-in-the-making");
    Image(size, color).savePng(path);
    std::string bytes = files::read(path).value();
    files::remove(path);
    return bytes;
}

}  // namespace

MoreGamesServer::MoreGamesServer() {
    const struct {
        std::string key, name;
        PixelSize size;
        Color4 color;
    } decorations[] = {
        {"BG_IMG_URL_ROW", "wide", {1280, 720}, {30, 22, 52, 255}},
        {"BG_IMG_URL_COL", "tall", {720, 1280}, {30, 22, 52, 255}},
        {"GOTIT_IMG_URL", "badge", {120, 36}, {60, 170, 80, 255}},
        {"ICONBACK_IMG_URL", "frame", {180, 190}, {176, 118, 47, 255}},
        {"MORE_IMG_URL", "more", {260, 90}, {122, 53, 201, 255}},
        {"START_IMG_URL", "start", {260, 90}, {47, 154, 69, 255}},
        {"X_IMG_URL", "close", {80, 80}, {189, 36, 48, 255}},
    };
    for (const auto& [key, name, size, color] : decorations) {
        // The list names a picture without its extension: "/badge" here, served as "/badge.png".
        // `startService` hands "png" over separately.
        list[key] = url("/" + name);
        serve("/" + name + ".png", plainPng(size, color));
    }
    list["RATE"] = 100;
    for (int i = 0; i < 12; ++i) addGame("game" + std::to_string(i));

    // The index leads from "own", the name that `startService` passes, to "rpg" and from there to
    // the address of the list.
    serve("/moregame/main.json", R"({"APPS": {"own": "rpg"}, "CATEGORYS": {"rpg": ")" + url("/list.json") + R"("}})");
    ServiceUrls::get().contentDelivery = url();
}

Json::Value& MoreGamesServer::addGame(const std::string& id) {
    // Each game already listed adds 18 to the red part, so game0 gets 0 and game11 gets 198. A
    // sixteenth game would wrap round from 270 to 14.
    const auto shade = static_cast<std::uint8_t>(list["PACKAGE"].size() * 18);
    serve("/" + id + ".png", plainPng({160, 160}, {shade, 110, 200, 255}));

    Json::Value& game = list["PACKAGE"].append(Json::objectValue);
    game["AOS_PACKAGE"] = id;
    game["IMG_URL"] = url("/" + id);
    // The reference points into `list`, so the caller can still set more fields on the game.
    return game;
}

void MoreGamesServer::startService(FakeJava& java, int screen, Fault listFault) {
    // The page is a snapshot of the list; later changes to it are served only after another call.
    serve("/list.json", list.toStyledString(), listFault);
    const auto text = [&](const std::string& value) { return jni::toJava(java.env(), value); };
    Java_com_quorvel_util_MoreManager_NativeInstallPackage(java.env(), nullptr, text("GAME3").get());
    Java_com_quorvel_util_MoreManager_NativeMoreSet(java.env(), nullptr, text("AOS_PACKAGE").get(), text("png").get(),
                                                    text(java.country).get(), text("own").get(), text("").get(),
                                                    screen);
}

}  // namespace dusk
