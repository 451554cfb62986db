/*
 * Runs scene changes behind a loading picture and looks at them partway through and after they
 * settle. Each change fades the picture in, swaps the scene and fades it out, and a request made
 * during a change is dropped. The transition manager is shared, so tests let a change settle
 * before relying on the next one.
 */
#include "data/text/GlobalString.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/transition/WyFadeTransition.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"

namespace dusk {
namespace {

using enum ReservedClassType;

class SceneChange : public ScreenTest {
protected:
    SceneChange() {
        for (const ReservedClassType type : {hub, battle}) {
            transition.setSceneFactory(type, [type] {
                Scene* scene = Scene::create();
                // The tag records which factory built the scene, so a test can tell hub from
                // battle.
                scene->setTag(static_cast<int>(type));
                return scene;
            });
        }
    }

    WyFadeTransition& transition = *WyFadeTransition::sharedManager();
};

TEST_F(SceneChange, TakesTheFirstRequestMovesTheAudioNodeAndFreesTheOldArt) {
    ZoAudioEngine::sharedEngine()->moveTo(player.scene());
    transition.changeScene(0.3f, hub, 1);
    transition.changeScene(0.3f, battle, 2);
    // Half of 0.3 s less 0.05 s gives a fade of 0.10 s, so at 0.11 s the picture is opaque while
    // the old scene type still counts as current.
    player.wait(0.11f);
    EXPECT_EQ(transition.getCurrentType(), title);
    EXPECT_EQ(player.find("loading_bg1.png")->getDisplayedOpacity(), 255);
    player.screenshot("loading");
    player.wait(0.15f);
    EXPECT_TRUE(transition.isChanging());

    player.wait(0.15f);
    EXPECT_FALSE(transition.isChanging());
    EXPECT_EQ(transition.getCurrentType(), hub);
    EXPECT_EQ(player.scene()->getTag(), static_cast<int>(hub));
    // The one child is the audio node, so nothing of the loading picture is left on the new scene.
    EXPECT_EQ(player.scene()->getChildren().size(), 1u);
    EXPECT_EQ(ZoAudioEngine::sharedEngine()->getParent(), player.scene());
    EXPECT_EQ(SpriteFrameCache::getInstance().findFrame("window_confirm.png"), nullptr);
    // A texture that something still holds would survive this call, so a size of 0 shows that the
    // old art was let go.
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
}

TEST_F(SceneChange, TheIndexChoosesTheArt) {
    // An index of -1 keeps the art of the change before, as after 5, while 0 and 99 map to the
    // lettered pictures D and D4.
    const std::pair<int, std::string> arts[] = {{-1, "1"}, {5, "5"}, {-1, "5"}, {0, "D"}, {99, "D4"}, {12, "12"}};
    for (const auto& [index, art] : arts) {
        transition.changeScene(0.08f, battle, index);
        player.frames(2);
        EXPECT_TRUE(player.sees("loading_bg" + art + ".png")) << index;
        player.settle();
    }
}

TEST_F(SceneChange, AShortChangeFadesOverHalfItsDuration) {
    // Half of 0.08 s less the usual 0.05 s would be negative, so each fade takes the whole half.
    transition.changeScene(0.08f, hub, 1);
    player.frames(2);
    const int opacity = transition.getOverlay()->getOpacity();
    // A fade of no length would already have jumped to 255 by now.
    EXPECT_GT(opacity, 0);
    EXPECT_LT(opacity, 255);
    player.settle();
    EXPECT_EQ(transition.getCurrentType(), hub);
}

TEST_F(SceneChange, EndsWithoutTipsAndIgnoresAnUnknownType) {
    const LogCapture log;
    transition.changeScene(0.3f, ReservedClassType(9), 1);
    EXPECT_FALSE(transition.isChanging());
    EXPECT_TRUE(log.contains("unknown scene type 9"));

    GlobalString::get().clear();
    // With all 23 tips blank there is no text to show, and the change must still finish.
    for (int n = 1; n <= 23; ++n) GlobalString::get().insertString(Global::en, "g_tip_" + std::to_string(n), "");
    transition.changeScene(0.3f, hub, 1);
    player.settle();
    EXPECT_EQ(transition.getCurrentType(), hub);
}

TEST_F(SceneChange, ADirectReplacementMeanwhileDoesNotBlockLaterChanges) {
    transition.changeScene(0.3f, hub, 1);
    // This takes away the scene in the middle of the first change. If that change still counted as
    // running, the battle request would be dropped.
    player.show(Scene::create());
    transition.changeScene(0.3f, battle, 1);
    player.settle();
    EXPECT_EQ(transition.getCurrentType(), battle);
}

}  // namespace
}  // namespace dusk
