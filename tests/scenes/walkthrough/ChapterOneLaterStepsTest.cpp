// The steps that chapters 2 and 3 add to the scenes of chapter 1, and those of the three word-list searches, from
// situations that the route does not reach yet: each ends at rest and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

// The lock needs three coins: two are marked as set beforehand and the third is handed over as an
// item, so SetThirdCoin starts from the last gap.
TEST(ChapterOneLaterSteps, TheThirdCoinOpensTheWolfLockWhoseChipsAreSortedOrSkipped)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_1_4G1,
                      {.items = {"inventory_wolf1_2_14_g1"},
                       .fields = {{Screen_1_4G1, "m_bWolf1Set"}, {Screen_1_4G1, "m_bWolf2Set"}},
                       .without = {Screen_3_3}});
        PlaySteps(player, {"SetThirdCoin"});
        // The restart falls between setting the coin and sorting the chips, so the set coin has to
        // survive a saved game before the puzzle is played.
        player.Restart();
        PlaySteps(player, {"SortWolfChips"});
        // Progress 2 is the value at which Route.h takes the lock as solved, and target_Scr303 is
        // the exit it then opens from Screen_1_4.
        EXPECT_EQ(ProgressOf(Screen_1_4G1), 2);
        EXPECT_EQ(GetCurrentState(), Screen_1_4);
        EXPECT_TRUE(player.Items().empty());
        EXPECT_TRUE(player.CanClick("target_Scr303"));
    }
}

TEST(ChapterOneLaterSteps, TheDeadGuardsLodgeGivesTheClockHandsAndOpensTheCellar)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_1_13, {.fields = {kChapter2Begun}, .without = {Screen_1_10}});
        PlaySteps(player, {"TakeClockHands", "OpenCellarHatch"});
        EXPECT_EQ(player.Items(), std::vector<std::string>{"inventory_clocks1_13z2"});
        // The cursor shows that the hatch now acts as an exit, without walking through it.
        EXPECT_EQ(player.CursorOver("target_screen2_06"), CursorKind::GoBack);
    }
}

TEST(ChapterOneLaterSteps, TheToolsOfChapter2UncoverTheHammerAndMendTheLadder)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_1_9,
                      {.items = {"inventory_sekator2_06_h1", "inventory_lestnitsa2_08", "inventory_step_2_03h1"},
                       .fields = {kChapter2Begun},
                       .without = {Screen_1_8}});
        PlaySteps(player, {"CutIvyAndTakeHammer"});
        player.Restart();
        PlaySteps(player, {"SetLadder", "MendLadder"});
        // The whole list is compared, so all three items given at the start must be used up and
        // nothing but the hammer may be left.
        EXPECT_EQ(player.Items(), std::vector<std::string>{"inventory_hammer1_09z1"});
        EXPECT_EQ(player.CursorOver("Target_Window"), CursorKind::GoForwardLeft);
    }
}

TEST(ChapterOneLaterSteps, TheRopeTurnsTheWellIntoAWayDown)
{
    for (const Way& way : kStepWays) {
        // Route.h opens the well only with both m_bRopeSet and m_bSymbolPicked; the symbol is
        // marked as picked here, so lowering the rope is all that is missing.
        Walker player(way, Screen_1_10,
                      {.items = {"inventory_rope_2_10"},
                       .fields = {kChapter2Begun, {Screen_1_10, "m_bSymbolPicked"}, {Screen_1_10, "m_bDoorBroken"}},
                       .without = {Screen_1_8}});
        PlaySteps(player, {"LowerRope"});
        EXPECT_TRUE(player.Items().empty());
        EXPECT_EQ(player.CursorOver("Target_Zoom"), CursorKind::GoBack);
    }
}

TEST(ChapterOneLaterSteps, TheSmokerEmptiesTheHiveAndTheRaysFreeTheSkullByTheRiver)
{
    // The inner block ends the first player before the second is built, so the two situations
    // never overlap.
    for (const Way& way : kStepWays) {
        {
            Walker player(way, Screen_1_2,
                          {.items = {"inventory_smoke2_01"},
                           .fields = {kChapter2Begun, {Screen_1_2, "m_bRagTaken"}},
                           .without = {Screen_1_1}});
            PlaySteps(player, {"SmokeBeesAndTakeHoneycomb"});
            EXPECT_EQ(player.Items(), std::vector<std::string>{"inventory_beeswax"});
        }
        // The taken coin and Screen_2_14G1 at 2 are the pair that Route.h counts as having both
        // wolf coins.
        Walker player(way, Screen_1_3,
                      {.fields = {{Screen_1_3, "m_iCurState", 1},
                                  {Screen_1_8, "m_bWolfCoinTaken"},
                                  {Screen_2_14G1, "m_iCurState", 2}},
                       .without = {Screen_1_2}});
        PlaySteps(player, {"TakeRiverSkull"});
        EXPECT_EQ(player.Items(), std::vector<std::string>{"inventory_skull1_03z"});
    }
}

TEST(ChapterOneLaterSteps, EachWordListYieldsItsRewardAndLeadsBack)
{
    struct Search {
        GameState scene;
        std::string_view step;
        GameState parent;
        std::string reward;
    };
    // Each parent is the scene from which kPassages enters the search, which the scene numbers do
    // not tell: Screen_3_1H1 belongs to Screen_1_11 and Screen_3_2H1 to Screen_1_5.
    const Search searches[] = {
        {Screen_3_1H1, "WinCheese", Screen_1_11, "inventory_cheese3_1h1"},
        {Screen_3_2H1, "WinSmoker", Screen_1_5, "inventory_smoke2_01"},
        {Screen_3_9H1, "WinLighter", Screen_3_9, "inventory_lighter"},
    };
    for (const Way& way : kStepWays) {
        for (const Search& search : searches) {
            // Every search gets a fresh player, so the item list holds its own reward and none
            // from the search before.
            Walker player(way, search.scene, {.fields = {kChapter2Begun}, .without = {search.parent}});
            PlaySteps(player, {search.step});
            EXPECT_EQ(GetCurrentState(), search.parent);
            EXPECT_EQ(player.Items(), std::vector<std::string>{search.reward});
        }
    }
}

} // namespace
} // namespace Testing
