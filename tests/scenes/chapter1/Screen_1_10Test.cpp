/*
 * Plays Screen_1_10, which holds a well with an amulet and a place for a rope, a door that falls
 * when clicked, and the way into the search of Screen_1_10H1. Tests start ScenePlayer with items
 * and field values that put the game at a chosen point, then act and check hints, cursors, widgets
 * and saved names. What the well does depends on both the amulet and the rope, so the two are
 * tried in either order.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kAmulet = "inventory_amulet1_10";
constexpr const char* kRope = "inventory_rope_2_10";
constexpr TAnimationRef kDoorFalls{"screen\\Screen1_10\\door.xml"};

const FieldValue kAmuletTaken{Screen_1_10, "m_bSymbolPicked", 1};
const FieldValue kDoorBroken{Screen_1_10, "m_bDoorBroken", 1};
const FieldValue kGuardRevived{Screen_1_13, "m_iCurState", 1};
const FieldValue kChapter4Done{Screen_4_1, "m_iCurState", 1};

bool IsFlashing()
{
    return std::ranges::any_of(std::initializer_list<const char*>{"screen\\screen1_10\\lighting1.xml",
                                                                  "screen\\screen1_10\\lighting2.xml",
                                                                  "screen\\screen1_10\\lighting3.xml"},
                               [](const char* file) { return TAnimationRef(file).IsPlaying(); });
}

TEST(Screen_1_10, TheAmuletAndThenTheDoorWhoseFallMayBeInterrupted)
{
    ScenePlayer player(Screen_1_10, {.without = {Screen_1_8, Screen_1_13}});
    EXPECT_FALSE(player.CanClick("Target_Screen_1_10H1"));
    // Hints at a way on are free, while those at the thing to take or use are spent.
    EXPECT_TRUE(player.Hints("Target_Zoom", kFree));
    player.Do("Target_Zoom");
    EXPECT_TRUE(player.Hints("zoom1_symbol", kSpent));
    player.Do("Target_Rope");
    EXPECT_TRUE(player.Says("Rope is missing in the well..."));
    player.Do("zoom1_symbol");
    EXPECT_TRUE(Has(kAmulet));
    EXPECT_TRUE(HasTask("task_loc2_15_p1"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("Target_Zoom"));
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());

    EXPECT_TRUE(player.Hints("Target_Door", kFree));
    player.Click("Target_Door");
    player.Wait(100);
    // This click comes 100 ms after the first; the door must be falling and not yet lead to
    // Screen_1_13.
    player.Click("Target_Door");
    player.Wait(100);
    ASSERT_TRUE(kDoorFalls.IsPlaying());
    EXPECT_EQ(GetCurrentState(), Screen_1_10);

    // Resumed on the next visit, the fall still breaks the door.
    player.JumpTo(Screen_1_8);
    player.Settle();
    // Restarting in the other scene leaves only the save to say that the fall was under way.
    player.Restart();
    player.JumpTo(Screen_1_10);
    player.Settle();
    EXPECT_TRUE(FlagOf(Screen_1_10, "m_bDoorBroken"));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_1_10));
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bDoorBroken m_bSymbolPicked m_bRopeSet door rope");

    player.WaitUntil("a flash of lightning", IsFlashing, 5500);
    player.Go("Target_Door", Screen_1_13);
}

TEST(Screen_1_10, TheWellStaysACloseUpUntilTheAmuletIsTakenAndThenLeadsDown)
{
    ScenePlayer player(
        Screen_1_10,
        {.fields = {kChapter2Begun, kDoorBroken}, .without = {Screen_1_13, Screen_2_12}, .isTester = true});
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    player.Do("Target_Zoom");
    player.Apply(kRope, "Target_Rope");
    EXPECT_FALSE(Has(kRope));
    EXPECT_TRUE(HasTask("task_loc2_12_p2"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("rope").IsShown());

    // The amulet is still down there, and needed later.
    EXPECT_TRUE(player.Hints("Target_Zoom", kFree));
    // The cursor tells what a click will do: Zoom opens the close-up, GoBack leads down to
    // Screen_2_12. With the rope set it still has to be Zoom, or the amulet would be out of reach.
    EXPECT_EQ(player.CursorOver("Target_Zoom"), CursorKind::Zoom);
    player.Do("Target_Zoom");
    ASSERT_TRUE(player.IsCloseUpOpen());
    player.Do("zoom1_symbol");
    EXPECT_TRUE(Has(kAmulet));
    EXPECT_FALSE(player.IsCloseUpOpen());

    // After a restart both the rope and the way down have to come back from the save.
    player.Restart();
    EXPECT_TRUE(Widget("rope").IsShown());
    EXPECT_EQ(player.CursorOver("Target_Zoom"), CursorKind::GoBack);
    EXPECT_FALSE(player.HasWork(Screen_1_10));
    player.Go("Target_Zoom", Screen_2_12);
}

TEST(Screen_1_10, WithTheAmuletTakenTheRopeTurnsTheWellIntoAWayDown)
{
    ScenePlayer player(Screen_1_10, {.items = {kRope}, .fields = {kChapter2Begun}});
    player.Do({"Target_Zoom", "zoom1_symbol"});
    // With the amulet gone the well stays a close-up while the place for the rope is still empty.
    EXPECT_TRUE(player.Hints("Target_Zoom", kFree));
    player.Do("Target_Zoom");
    EXPECT_TRUE(player.Hints("zoom1_rope", kSpent, "I could use rope with the well..."));
    player.Apply(kRope, "Target_Rope");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_EQ(player.CursorOver("Target_Zoom"), CursorKind::GoBack);
    player.Go("Target_Zoom", Screen_2_12);
}

TEST(Screen_1_10, TheWellClosesInTheFourthChapterOnlyOnceTheAmuletIsTaken)
{
    ScenePlayer player(Screen_1_10, {.fields = {kChapter2Begun, kChapter4Done}});
    player.Do("Target_Zoom");
    player.Do("zoom1_symbol");
    EXPECT_TRUE(Has(kAmulet));
    // No rope was set, yet the well is closed: at this stage only the amulet kept it open.
    EXPECT_FALSE(player.CanClick("Target_Zoom"));
}

TEST(Screen_1_10, TheSearchOpensOnceTheGuardIsRevivedUntilItIsFinished)
{
    {
        // Each block ends its player before the next one starts a new game.
        ScenePlayer player(Screen_1_10, {.fields = {kAmuletTaken, kDoorBroken, kGuardRevived}});
        EXPECT_TRUE(Widget("Particle_zoom_screen1_10h1").IsShown());
        EXPECT_TRUE(player.Hints("Target_Screen_1_10H1", kFree));
        EXPECT_TRUE(player.HasWork(Screen_1_10));
        player.Go("Target_Screen_1_10H1", Screen_1_10H1);
    }
    {
        // On this difficulty the search can be entered as before, but no particles point to it or
        // to the well.
        ScenePlayer player(Screen_1_10, {.difficulty = Difficulty::Advanced, .fields = {kGuardRevived}});
        EXPECT_TRUE(player.CanClick("Target_Screen_1_10H1"));
        EXPECT_FALSE(Widget("Particle_zoom_screen1_10h1").IsShown());
        EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    }
    {
        const FieldValue searched{Screen_1_10H1, "m_iCurState", 1};
        ScenePlayer player(
            Screen_1_10, {.fields = {kAmuletTaken, kDoorBroken, kGuardRevived, searched}, .withWorkIn = {Screen_1_13}});
        EXPECT_FALSE(player.CanClick("Target_Screen_1_10H1"));
        // The search is over and the work left is in Screen_1_13, so the hint points to the door
        // that leads there.
        EXPECT_TRUE(player.Hints("Target_Door", kFree));
    }
}

} // namespace
} // namespace Testing
