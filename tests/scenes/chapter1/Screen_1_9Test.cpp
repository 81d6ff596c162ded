/*
 * Plays the wall with the ivy and the window, first without the tools of chapter 2 and then with
 * them. Without them the targets give remarks and no work. With them two chains run one after the
 * other: pruner, ivy and hammer in the close-up, then ladder, step and window. Restarts between
 * the steps check that the scene is rebuilt from its saved fields.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPruner = "inventory_sekator2_06_h1";
constexpr const char* kLadder = "inventory_lestnitsa2_08";
constexpr const char* kStep = "inventory_step_2_03h1";
constexpr const char* kCultivator = "inventory_kultivator1_13";
constexpr const char* kHammer = "inventory_hammer1_09z1";

TEST(Screen_1_9, InChapterOneTheWallHasOnlyRemarks)
{
    // The cultivator is there as a wrong tool: the ivy must answer with a remark and leave it in
    // the inventory.
    ScenePlayer player(Screen_1_9, {.items = {kCultivator}, .without = {Screen_1_8}});
    EXPECT_FALSE(player.HasWork(Screen_1_9));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.CanClick("Target_lestnica"));
    player.Do("Target_Window");
    EXPECT_TRUE(player.Says("I can't reach it..."));

    player.Do({"Target_Ivy", "zoom_target_ivy"});
    EXPECT_TRUE(player.Says("It seems something is hidden behind ivy..."));
    // Nothing can be done in the close-up yet, so the hint leads out of it.
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    player.Apply(kCultivator, "zoom_target_ivy");
    EXPECT_TRUE(player.Says("It's better to use pruner to cut ivy..."));
    EXPECT_TRUE(Has(kCultivator));
    player.CloseCloseUp();
    player.Go("Target_Back", Screen_1_8);
}

// The tester is given the three tools of chapter 2.
TEST(Screen_1_9, TheToolsOfChapterTwoUncoverTheHammerAndMendTheLadderToTheWindow)
{
    // Work in Screen_2_10 gives the mended ladder somewhere to lead, and the last hint then points
    // to the window.
    ScenePlayer player(Screen_1_9, {.without = {Screen_1_8}, .withWorkIn = {Screen_2_10}, .isTester = true});
    EXPECT_TRUE(player.Hints("Target_Ivy", kFree));
    EXPECT_TRUE(player.HasWork(Screen_1_9));
    player.Do("Target_Ivy");
    EXPECT_TRUE(player.Hints("zoom_target_ivy", kSpent, "I have got secator to cut ivy..."));
    player.Apply(kPruner, "zoom_target_ivy");
    EXPECT_FALSE(Has(kPruner));
    EXPECT_TRUE(HasTask("task_loc2_2_p2"));
    EXPECT_FALSE(Widget("ivy").IsShown());
    // The ivy can be cut only once. Its target goes with it, and the same close-up then offers the
    // hammer.
    EXPECT_FALSE(player.CanClick("zoom_target_ivy"));
    player.Do("zoom_back");
    EXPECT_TRUE(player.Says("The skulls, candles..."));

    // Left open, the close-up opens again with the hammer in it.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.Hints("zoom_hammer", kSpent));
    player.Do("zoom_hammer");
    EXPECT_TRUE(Has(kHammer));
    EXPECT_FALSE(player.IsCloseUpOpen());
    // Taking the hammer closes the close-up for good, and the hints move on to the ladder.
    EXPECT_FALSE(player.CanClick("Target_Ivy"));

    EXPECT_TRUE(player.Hints("Target_lestnica", kSpent, "The ladder can be used to reach the window..."));
    player.Do("Target_lestnica");
    EXPECT_TRUE(player.Says("I need to ladder to reach window..."));
    player.Apply(kLadder, "Target_lestnica");
    EXPECT_TRUE(Widget("layer_lestnitsa").IsShown());
    EXPECT_TRUE(player.Hints("Target_step", kSpent, "The step can be set here..."));
    // The ladder stands but lacks a step, so the window still answers with a remark.
    player.Do("Target_Window");
    EXPECT_TRUE(player.Says("The ladder is broken..."));
    player.Do("Target_step");
    EXPECT_TRUE(player.Says("One step is missing."));
    player.Apply(kStep, "Target_step");
    // Comparing the whole inventory shows that pruner, ladder and step were used up and the hammer
    // was not.
    EXPECT_EQ(player.Items(), std::vector<std::string>{kHammer});

    // The open way to the window must come from the saved game, not from what the scene still held
    // in memory.
    player.Restart();
    EXPECT_EQ(player.CursorOver("Target_Window"), CursorKind::GoForwardLeft);
    EXPECT_TRUE(player.Hints("Target_Window", kFree));
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bLadderSet m_bSecatorUsed m_bHammerTaken m_bLadderFixed sekator use_step");
    player.Go("Target_Window", Screen_2_10);
}

} // namespace
} // namespace Testing
