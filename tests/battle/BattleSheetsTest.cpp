/*
 * Checks which sprite sheets a background name loads: the whole sheet if there is one, otherwise
 * its numbered parts from 1 upwards. The sheets are made up on a test canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/view/BattleSheets.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/Canvas.h"

namespace dusk {
namespace {

/// A sheet with one frame, named after the sheet, on a picture of its own.
void addSheet(const std::string& stem) {
    Canvas::addPicture(stem + ".webp", Image({4, 4}));
    const PlistDict frame = dict({{"frame", "{{0,0},{4,4}}"}, {"offset", "{0,0}"}, {"sourceSize", "{4,4}"}});
    Canvas::addPlist(stem + ".plist", dict({{"frames", dict({{stem, frame}})},
                                            {"metadata", dict({{"textureFileName", stem + ".webp"}})}}));
}

TEST(BattleSheets, ABackgroundSplitIntoNumberedSheetsLoadsThemUpToTheFirstGap) {
    const Canvas canvas;
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // There is no fourth part of the crypt, so the fifth lies behind a gap. The marsh has both a
    // whole sheet and a part.
    for (const char* stem : {"crypt_1", "crypt_2", "crypt_3", "crypt_5", "marsh", "marsh_1"}) addSheet(stem);

    loadBackgroundSheets("crypt");
    for (const char* loaded : {"crypt_1", "crypt_2", "crypt_3"}) EXPECT_TRUE(cache.findFrame(loaded)) << loaded;
    EXPECT_FALSE(cache.findFrame("crypt_5"));

    loadBackgroundSheets("marsh");
    EXPECT_TRUE(cache.findFrame("marsh"));
    EXPECT_FALSE(cache.findFrame("marsh_1")) << "a whole sheet needs no parts";

    // A name without any sheet must simply load nothing. The cache is shared, so it is emptied for
    // later tests.
    loadBackgroundSheets("moor");
    cache.clear();
}

}  // namespace
}  // namespace dusk
