/*
 * Loads the picture sheets that a battle needs: a fixed list with the hero's costume, and a
 * background's sheets, found by trying file names.
 */
#include "battle/view/BattleSheets.h"

#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/Layout.h"
#include "framework/animation/ZoAnimationManager.h"

namespace dusk {
namespace {

constexpr const char* sheets[] = {"ui_common", "stage_hiredMan", "hiredMan",   "item",     "icon_subitem",
                                  "option",    "skill_icon",     "shop_popup", "status_0", "status_1",
                                  "status_2",  "status_3",       "status_4",   "status_5", "stage"};
constexpr int mostBackgroundSheets = 100;

bool isAsset(const std::string& file) {
    return files::exists(files::assetPath(file));
}

}  // namespace

void loadBattleSheets() {
    ZoAnimationManager& animations = *ZoAnimationManager::sharedManager();
    loadSheet("particleSheet");
    animations.preloadingParticle("rewardOpen.plist", false);

    // Applies until the function returns. Textures loaded from here on take 16 bits a pixel, half
    // of full RGBA; the particle sheet comes earlier and is not affected.
    const ScopedPixelFormat format(PixelFormat::rgba4444);
    loadSheet("image_" + ZoAnimationManager::wornImageName("warlock"));
    for (const char* sheet : sheets) loadSheet(sheet);
    animations.preloadingParticle("magicCircle.plist", false);
}

void loadBackgroundSheets(const std::string& name) {
    // A single sheet wins: if it exists, numbered ones are not looked for.
    if (isAsset(name + ".plist")) return loadSheet(name);
    for (int number = 1; number <= mostBackgroundSheets; ++number) {
        const std::string file = name + "_" + std::to_string(number) + ".plist";
        // With numbers 1, 2 and 4 present, loading ends at 3 and the fourth stays out.
        if (!isAsset(file)) return;
        SpriteFrameCache::getInstance().addSheet(file);
    }
}

}  // namespace dusk
