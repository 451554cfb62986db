/*
 * Plays through the talent page: picking a talent, adding and removing ranks, and resetting the
 * tree. The level is set before the hub opens, since it decides how many points there are to
 * spend. Most steps go through the page's buttons, and the results are read from the TalentTree,
 * from the hero's life and from the texts and icons on screen. Two tests also reload from disk to
 * show that choices and resets are saved.
 */
#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "hub/scene/StatusScene.h"
#include "hub/talents/TalentTreeNode.h"
#include "state/talents/TalentTree.h"
#include "support/HubTest.h"
#include "world/World.h"

namespace dusk {
namespace {

class TalentPage : public HubTest {
protected:
    void openAtLevel(int level) {
        hubGame::setLevel(level);
        enterHub();
        player.tap("g_talent");
    }

    // A talent without ranks shows a grey icon and a learned one a coloured icon, so both names
    // are tried. The icon is named after the first rank whatever rank has been reached.
    void select(const std::string& talent) {
        Node* icon = player.find(talent + "1_grey.png");
        player.tap(icon ? icon : player.find(talent + "1.png"));
    }

    // Taps the button as often as asked, even when the page refuses. Callers use this to try more
    // ranks than a talent has or points allow.
    void learn(const std::string& talent, int ranks) {
        select(talent);
        for (int rank = 0; rank < ranks; ++rank) player.tap("g_rankUp");
    }

    /// The icon of the cell whose first rank is that talent's.
    Sprite* icon(const std::string& talent) {
        // The page finds an icon by the address of the cell's rank list, so both loops must use
        // references; a copied list would match no icon.
        for (auto& row : TalentTree::get().tree().cells) {
            for (auto& ranks : row) {
                if (!ranks.empty() && ranks.front().getUniqueId() == talent + "1") {
                    return hub->getTalentPage()->getInvenSprite(&ranks);
                }
            }
        }
        return nullptr;
    }
    static bool isFramed(const Sprite* icon) {
        // Children need not be sprites, hence the checked cast. A frame that exists but is hidden
        // does not count.
        return std::ranges::any_of(icon->getChildren(), [](const auto& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->getFrameName() == "frame_talent_enabled.png" && sprite->isVisible();
        });
    }

    static int spent() { return TalentTree::get().spentPoints(); }
    static float maxLife() { return hubGame::hero().stat(Stat::maxLife); }
};

TEST_F(TalentPage, AChoiceIsFeltOnLeavingAndInABattleAfterARestart) {
    openAtLevel(10);
    const float plainLife = maxLife();
    // Three ranks up and one down leave two of five. The page then describes the current rank 2
    // and the next rank 3.
    learn("pLifeUp", 3);
    player.tap("g_rankDown");
    EXPECT_TRUE(player.sees("2/5"));
    EXPECT_TRUE(player.sees("g_pLifeUp2_desc"));
    EXPECT_TRUE(player.sees("g_pLifeUp3_desc"));
    // The usable points are the total for the level and do not shrink when spent, so the two spent
    // ones are subtracted here.
    EXPECT_TRUE(player.sees(formatText(localized("g_leftPoint"), TalentTree::get().usablePoints() - 2)));
    // The hero's stats stay as they were while the page is open, and change when it is left.
    EXPECT_EQ(maxLife(), plainLife);

    player.back();
    const float trainedLife = maxLife();
    EXPECT_GT(trainedLife, plainLife);
    EXPECT_TRUE(player.sees(std::to_string(static_cast<int>(trainedLife))));

    reloadFromDisk();
    World& world = *World::get();
    world.setTutorialWorld();
    // A single frame is enough to bring the world into its running state, which the next line
    // requires.
    world.update(Player::frameSeconds);
    ASSERT_TRUE(world.isRunning());
    EXPECT_EQ(maxLife(), trainedLife);
}

TEST_F(TalentPage, ARowOpensWithFivePointsAndHoldsThemWhileItIsUsed) {
    openAtLevel(20);
    // This talent needs 15 points spent before it, so the tap only brings up the reason and spends
    // nothing.
    learn("pCritDamageUp", 1);
    EXPECT_TRUE(player.sees(formatText(localized("g_unableReason"), 15)));
    EXPECT_EQ(spent(), 0);

    // The sixth tap finds the talent full at 5/5, where there is no next rank to describe.
    learn("pLifeUp", 6);
    EXPECT_TRUE(player.sees("5/5"));
    EXPECT_FALSE(player.sees("g_nextDescription"));
    learn("pCritUp", 1);
    select("pLifeUp");
    // Taking a rank back would leave four points under a row that is in use, so it is refused and
    // the total stays at 5 + 1 = 6.
    player.tap("g_rankDown");
    EXPECT_EQ(spent(), 6);
}

TEST_F(TalentPage, AnIconShowsHowFarItIsLearnedAndABlankCellHasNone) {
    openAtLevel(10);
    learn("pLifeUp", 5);
    learn("pManaUp", 1);
    select("pDamageUp");
    // The frames checked below mark talents that can still be raised, which requires an unspent
    // point.
    EXPECT_FALSE(player.sees("g_zeroPoint")) << "a point is left for the first row";

    constexpr Color3 dim{135, 135, 135};
    const struct {
        const char* talent;
        const char* picture;
        Color3 color;
        // Full talents are bright and unframed, while started ones are coloured but dim and
        // framed. A talent with no rank keeps its grey picture and is framed because it can be
        // learned.
        bool framed;
    } looks[] = {{"pLifeUp", "pLifeUp1.png", colors::white, false},
                 {"pManaUp", "pManaUp1.png", dim, true},
                 {"pDamageUp", "pDamageUp1_grey.png", dim, true}};
    for (const auto& look : looks) {
        const Sprite* sprite = icon(look.talent);
        // Stops here on a missing icon, as the lines below dereference it.
        ASSERT_NE(sprite, nullptr) << look.talent;
        EXPECT_EQ(sprite->getFrameName(), look.picture);
        EXPECT_EQ(sprite->getColor(), look.color) << look.talent;
        EXPECT_EQ(isFramed(sprite), look.framed) << look.talent;
    }

    int blanks = 0;
    for (auto& row : TalentTree::get().tree().cells) {
        for (auto& ranks : row) {
            const bool blank = ranks.front().kind == TalentItem::Kind::blank;
            blanks += blank;
            // The page makes an icon for a cell exactly when the cell is not blank.
            EXPECT_EQ(hub->getTalentPage()->getInvenSprite(&ranks) == nullptr, blank);
        }
    }
    // Makes sure that the loop has met a blank cell at all.
    EXPECT_GT(blanks, 0);
}

TEST_F(TalentPage, TheButtonsFillAGapInACellAndTakeBackItsHighestRank) {
    openAtLevel(10);
    TalentTree& tree = TalentTree::get();
    const auto chosen = [&](const char* rank) { return (tree.findRank(rank)->flags & TalentItem::chosen) != 0; };
    // Chooses ranks 1 and 3 in the tree itself, leaving a gap at 2 that the buttons alone would
    // not produce.
    for (const char* rank : {"pLifeUp1", "pLifeUp3"}) tree.selectEffect(tree.findRank(rank));

    // The button takes the lowest free rank, so 2 is filled and 4 stays free. Ranks 1 to 3 are now
    // chosen, and the button below removes 3.
    learn("pLifeUp", 1);
    EXPECT_TRUE(chosen("pLifeUp2"));
    EXPECT_FALSE(chosen("pLifeUp4"));
    player.tap("g_rankDown");
    EXPECT_FALSE(chosen("pLifeUp3"));
    EXPECT_TRUE(chosen("pLifeUp2"));
    EXPECT_TRUE(player.sees("2/5"));
}

TEST_F(TalentPage, WithoutPointsItSaysSoAndTheTabLosesItsMark) {
    openAtLevel(3);
    EXPECT_TRUE(player.sees("new.png"));
    // Spends all points of a low level on one talent, so the tap on the next talent has nothing
    // left to spend and it stays at 0/5.
    learn("pLifeUp", TalentTree::get().usablePoints());
    learn("pManaUp", 1);

    EXPECT_TRUE(player.sees("g_zeroPoint"));
    EXPECT_TRUE(player.sees("0/5"));
    // Frames mark what can be learned now, so none may remain once the points are gone.
    EXPECT_FALSE(player.sees("frame_talent_enabled.png"));
    EXPECT_FALSE(player.sees("new.png"));
}

TEST_F(TalentPage, ResettingAsksFirstAndGivesEveryPointBack) {
    openAtLevel(10);
    // With nothing spent there is nothing to reset, so no question appears.
    tapAndSettle("g_unlearn");
    EXPECT_FALSE(player.sees("g_talent_reset"));

    learn("pLifeUp", 2);
    tapAndSettle("g_unlearn");
    tapAndSettle("g_no");
    EXPECT_EQ(spent(), 2);

    tapAndSettle("g_unlearn");
    tapAndSettle("g_yes");
    // The reset also ends the selection: the general text replaces the rank buttons, while the
    // reset button stays.
    EXPECT_TRUE(player.sees("g_tallent_info"));
    EXPECT_TRUE(player.sees("g_unlearn"));
    EXPECT_FALSE(player.sees("g_rankUp"));
    // Reloads without leaving the page first, so the reset itself must have been saved.
    reloadFromDisk();
    EXPECT_EQ(spent(), 0);
}

}  // namespace
}  // namespace dusk
