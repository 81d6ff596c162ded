/*
 * Tests the ray puzzle at two levels: LaserRays alone, as plain geometry, and the scene as a
 * player meets it, driven by clicks through ScenePlayer. The scene tests read the board back from
 * widgets, with LitPoints for the points and PlaceOf for the pointers, and the phase through
 * ProgressOf: 0 while unsolved, 1 once the points are lit, 2 after wolf2_14_g1 is taken. Pointers
 * count from 1 but kSolution from 0, so every lookup shifts by one.
 */
#include "scenes/chapters2_3/LaserRays.h"

#include "framework/base/GameClock.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr TPoint kSolution[] = {{456, 84}, {294, 496}, {829, 113}, {108, 209}};

// A point counts as lit when its red_b widget shows and its blue one does not. Both or neither
// shown gives "?", so a comparison with "xxxxxxxx" also proves that exactly one of each pair is on
// the screen.
std::string LitPoints()
{
    std::string lit;
    // The suffixes are parts of widget names and no running numbers, so a character's place in the
    // result follows this list.
    for (const char* point : {"1", "847", "", "2", "3", "4", "5", "6"})
        lit += Widget(std::string("red_b") + point).IsShown() == Widget(std::string("blue") + point).IsShown() ? "?"
               : Widget(std::string("red_b") + point).IsShown()                                                ? "x"
                                                                                                               : ".";
    return lit;
}

// Each pointer's widget hangs by its centre.
TPoint PlaceOf(int pointer)
{
    const hxVec2 centre = Widget("red", pointer).GetCentre();
    // The cast drops fractions, so equality with a whole-pixel place allows less than one pixel of
    // difference.
    return {int(centre.x), int(centre.y)};
}

// The first click takes a pointer up and the second sets it down. Counting starts at pointer 1 on
// each call, so a later call with a higher count lifts the placed pointers again and puts them
// back on the same spots.
void DropPointers(ScenePlayer& player, int count)
{
    for (int pointer = 1; pointer <= count; ++pointer) {
        player.Click("red" + std::to_string(pointer));
        player.ClickAt(kSolution[pointer - 1]);
    }
    player.Settle();
}

TEST(LaserRays, APointIsLitByARayThatPassesNearerThanTwentyPixels)
{
    LaserRays rays;
    // Before anything is arranged, no point may be lit.
    for (int point = 0; point < LaserRays::kPointCount; ++point)
        EXPECT_FALSE(rays.IsLit(point)) << point;
    rays.Arrange(LaserRays::kSolution);
    EXPECT_TRUE(rays.AreAllLit());

    // All pointers on the source: every ray is that one point. Then one ray ends 20 pixels below the first point.
    rays.Arrange({});
    for (int pointer = 1; pointer <= LaserRays::kPointerCount; ++pointer)
        rays.Place(pointer, LaserRays::kSource);
    struct Case {
        hxVec2 end;
        bool lit;
    };
    // The first point lies at (278, 172). An end at y 192 is exactly 20 away and leaves it dark,
    // 191.9 is 19.9 away and lights it, and 172 hits it, so the limit itself is excluded.
    for (const auto& [end, lit] : {Case{{278, 192}, false}, Case{{278, 191.9f}, true}, Case{{278, 172}, true}}) {
        rays.Place(1, end);
        EXPECT_EQ(rays.IsLit(0), lit) << end.y;
        EXPECT_FALSE(rays.IsLit(1));
    }
    // Slot 0 reads back as the source, which Place must not move, and 5 lies past the four
    // pointers. Both calls have to be ignored.
    rays.Place(0, {278, 172});
    rays.Place(5, {278, 172});
    EXPECT_EQ(rays.Pointer(0), LaserRays::kSource);
}

TEST(Screen_2_14G1, FourDropsLightThePointsAndThePageLaysOutTheCoin)
{
    ScenePlayer player(Screen_2_14G1, {.without = {Screen_2_14}});
    EXPECT_EQ(LitPoints(), "........");
    EXPECT_TRUE(player.HasWork(Screen_2_14G1));
    // Three pointers of four: the third stays where it was dropped, but the phase does not move
    // and the skip is still on offer.
    DropPointers(player, 3);
    EXPECT_EQ(PlaceOf(3), kSolution[2]);
    EXPECT_EQ(ProgressOf(Screen_2_14G1), 0);
    EXPECT_TRUE(GetHintManager().IsSkipMode());

    DropPointers(player, 4);
    EXPECT_EQ(LitPoints(), "xxxxxxxx");
    EXPECT_EQ(ProgressOf(Screen_2_14G1), 1);
    EXPECT_TRUE(HasTask("task_loc2_10"));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    // After the solution a click on a pointer no longer takes it up.
    player.Click("red1");
    EXPECT_TRUE(IsEmptyHanded());
    // The hints now lead through the rest in order: list_r, then wolf2_14_g1, both at a charge,
    // and at last the way back for free.
    EXPECT_TRUE(player.Hints("list_r", kSpent));

    player.Do("list_r");
    EXPECT_TRUE(player.Hints("wolf2_14_g1", kSpent));
    // Lit points alone do not finish the scene; work remains until wolf2_14_g1 is taken and the
    // phase becomes 2.
    EXPECT_TRUE(player.HasWork(Screen_2_14G1));
    player.Click("wolf2_14_g1");
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    player.WaitFor(Screen_2_14);
    EXPECT_TRUE(Has("inventory_wolf1_2_14_g1"));
    EXPECT_EQ(ProgressOf(Screen_2_14G1), 2);
    EXPECT_FALSE(player.HasWork(Screen_2_14G1));
}

TEST(Screen_2_14G1, APointerThatIsNotDroppedOnABoardGoesBackAndOneIsCarriedAtATime)
{
    ScenePlayer player(Screen_2_14G1);
    const TPoint start = PlaceOf(1);
    player.Click("red1");
    player.ClickAt({900, 650}); // on the bar
    player.Settle();
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(PlaceOf(1), start);

    // The press on the other pointer does not use the carried one either.
    const TPoint third = PlaceOf(3);
    player.Click("red1");
    player.Click("red3");
    // Asked before Settle, while red1 may still be on its way back: what counts is that red3 was
    // not taken up in its stead.
    EXPECT_NE(HeldName(), "red3");
    player.Settle();
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(PlaceOf(1), start);
    EXPECT_EQ(PlaceOf(3), third);
}

// The cursor keeps the carried pointer in the saved game, but the scene did not keep its number: the drop then moved
// the source.
TEST(Screen_2_14G1, APointerCarriedAcrossARestartIsTheOneThatIsDropped)
{
    ScenePlayer player(Screen_2_14G1);
    const TPoint first = PlaceOf(1);
    player.Click("red2");
    player.Restart();
    // An empty hand here would make the drop below meaningless, so the test stops at once.
    ASSERT_EQ(HeldName(), "red2");
    player.ClickAt(kSolution[1]);
    player.Settle();
    EXPECT_EQ(PlaceOf(2), kSolution[1]);
    EXPECT_EQ(PlaceOf(1), first);
}

TEST(Screen_2_14G1, ARestartKeepsWholePixelsAndRelightsWithoutSolving)
{
    ScenePlayer player(Screen_2_14G1);
    // These are the four places of kSolution as saved fields. The points light up on loading, yet
    // the phase stays 0, because a loaded board must not count as a solving drop.
    player.RestartWith({{"m_Point1X", "456"},
                        {"m_Point1Y", "84"},
                        {"m_Point2X", "294"},
                        {"m_Point2Y", "496"},
                        {"m_Point3X", "829"},
                        {"m_Point3Y", "113"},
                        {"m_Point4X", "108"},
                        {"m_Point4Y", "209"}});
    EXPECT_EQ(LitPoints(), "xxxxxxxx");
    EXPECT_EQ(ProgressOf(Screen_2_14G1), 0);
    EXPECT_EQ(PlaceOf(4), (TPoint{108, 209}));
}

TEST(Screen_2_14G1, TheSkipSetsTheSolutionAndAnEntryInPhaseTwoStays)
{
    ScenePlayer player(Screen_2_14G1, {.without = {Screen_2_14}});
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(LitPoints(), "xxxxxxxx");
    EXPECT_EQ(PlaceOf(4), kSolution[3]);
    // The skip ends in the same phase as the fourth drop, with list_r open to the player.
    EXPECT_TRUE(player.CanClick("list_r"));

    player.Do("list_r");
    player.Click("wolf2_14_g1");
    // The restart cuts off the departure that follows the taking of wolf2_14_g1. The long wait
    // after it shows that an entry in phase 2 does not leave by itself; the player goes by
    // Target_Back.
    player.Wait(500);
    player.Restart();
    player.Wait(3000);
    EXPECT_EQ(GetCurrentState(), Screen_2_14G1);
    player.Go("Target_Back", Screen_2_14);
}

// Once earned, the skip stays ready, though the clock of a fresh start is still short of the wait.
TEST(Screen_2_14G1, AnEarnedSkipStaysReadyAfterAFreshStart)
{
    ScenePlayer player(Screen_2_14G1, {.without = {Screen_2_14}});
    player.LetTimePass(uint32_t(THintManager::GetSkipRechargeTime()));
    ASSERT_TRUE(GetHintManager().IsSkipReady());
    player.GoBack(Screen_2_14);
    player.Restart();
    ScenePlayer::JumpTo(Screen_2_14G1);
    player.Settle();
    // Had the new clock already passed the recharge time, the last check would hold without
    // anything having been saved.
    ASSERT_LT(hxGetTime(), THintManager::GetSkipRechargeTime());
    EXPECT_TRUE(GetHintManager().IsSkipReady());
}

} // namespace
} // namespace Testing
