/*
 * Checks the door of Screen_2_12, which takes one click to open and another to walk through. Its
 * state lives in a saved flag and in the saved place of the animated leaf, and both must survive a
 * restart yet start afresh in another player's game. The hints and HasWork() depend on the door,
 * on the key in Screen_2_13 and on the work left in the yard.
 */
#include "game/GameApp.h"
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr TAnimationRef kDoorOpens{"screen\\Screen2_12\\door.xml"};
const FieldValue kKeyTaken{Screen_2_13, "m_bKeyTaken", 1};

TEST(Screen_2_12, TheFirstClickOpensTheDoorAndTheSecondWalksThrough)
{
    ScenePlayer player(Screen_2_12, {.without = {Screen_1_10}});
    EXPECT_TRUE(HasTask("task_loc2_13_p1"));
    EXPECT_EQ(player.CursorOver("target_screen2_13"), CursorKind::Hand);
    EXPECT_TRUE(player.Hints("target_screen2_13", kSpent));
    // The leaf's place while shut, kept for comparison, as the leaf moves when the door opens.
    const float closedAt = Widget("door_leaf").GetFloat("Left");
    player.Do("target_screen2_13");
    EXPECT_EQ(GetCurrentState(), Screen_2_12);
    EXPECT_TRUE(FlagOf(Screen_2_12, "m_bDoorOpened"));
    EXPECT_EQ(player.CursorOver("target_screen2_13"), CursorKind::GoForward);

    player.Restart();
    EXPECT_EQ(player.CursorOver("target_screen2_13"), CursorKind::GoForward);
    EXPECT_NE(Widget("door_leaf").GetFloat("Left"), closedAt);
    // After a restart the leaf stands open at once; the opening is not played again.
    EXPECT_FALSE(kDoorOpens.IsPlaying());
    EXPECT_EQ(player.SavedNames(), "m_bDoorOpened door");
    player.Go("target_screen2_13", Screen_2_13);
    player.Go("target_back", Screen_2_12);
    player.Go("target_back", Screen_1_10);
}

TEST(Screen_2_12, TheHintSpendsItsChargeOnTheDoorWhileThereIsWorkBeyondIt)
{
    struct Case {
        bool opened;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        bool pointsAtDoor;
        bool hasWork;
    };
    // Work in the yard makes HasWork() true without giving the hint a target, so the last two
    // columns can differ. A shut door counts as work even when the key beyond it is already taken.
    const Case cases[] = {
        {false, {kKeyTaken}, {}, true, true},            // closed, whatever lies beyond
        {true, {}, {}, true, true},                      // the key lies beyond
        {true, {kKeyTaken}, {}, false, false},           // nothing anywhere
        {true, {kKeyTaken}, {Screen_1_10}, false, true}, // work up in the yard, which the hint does not show
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_2_12, {.fields = c.fields, .without = {Screen_1_10}, .withWorkIn = c.withWorkIn});
        // Opens the door by a click, as a player would, and not through the saved flag.
        if (c.opened)
            player.Do("target_screen2_13");
        EXPECT_TRUE(c.pointsAtDoor ? player.Hints("target_screen2_13", kSpent) : player.HintsNothingToDo());
        EXPECT_EQ(player.HasWork(Screen_2_12), c.hasWork);
    }
}

// The door's animation is cached with its last frame, which the game of another player must not take over.
TEST(Screen_2_12, ANewGameFindsTheDoorShutThatTheGameBeforeOpened)
{
    ScenePlayer player({.without = {Screen_1_10}}, "-screen212");
    player.StartNewGame(Difficulty::Casual);
    ASSERT_EQ(GetCurrentState(), Screen_2_12);
    const float closedAt = Widget("door_leaf").GetFloat("Left");
    player.Do("target_screen2_13");
    // Had the leaf not moved in the first game, finding it shut in the second would prove nothing.
    ASSERT_NE(Widget("door_leaf").GetFloat("Left"), closedAt);

    // Another player, as the players' dialog would choose, begins a game in the same run.
    player.ExitToMainMenu();
    GetApp().ChoosePlayer("Bea");
    player.Click("menu_play");
    player.Click("difficulty_1");
    player.WaitFor(Screen_2_12);
    EXPECT_FALSE(FlagOf(Screen_2_12, "m_bDoorOpened"));
    EXPECT_EQ(Widget("door_leaf").GetFloat("Left"), closedAt);
    EXPECT_EQ(player.CursorOver("target_screen2_13"), CursorKind::Hand);
    // Restarting the second game shows that the open leaf has not slipped into its save either.
    player.Restart();
    EXPECT_EQ(Widget("door_leaf").GetFloat("Left"), closedAt);
}

} // namespace
} // namespace Testing
