/*
 * Plays the trade with the raven in Screen_3_3: the cheese goes in within a close-up, and the
 * amulet can then be taken. Other tests check where the hint leads when there is no cheese, and
 * that a new game does not take over the end of the trade from cached animations. The neighbouring
 * scenes are kept without work unless a case asks for it, so that they do not sway the hints.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kCheese = "inventory_cheese3_1h1";
constexpr const char* kAmulet = "inventory_amulet2";

const std::vector<GameState> kAlone = {Screen_3_4, Screen_3_5, Screen_1_4};

TEST(Screen_3_3, TheRavenTradesItsAmuletForTheCheese)
{
    ScenePlayer player(Screen_3_3, {.items = {kCheese, "inventory_hammer1_09z1"}, .without = kAlone});
    EXPECT_TRUE(Widget("particle_zoom").IsShown());
    EXPECT_TRUE(player.HasWork(Screen_3_3));
    EXPECT_TRUE(player.Hints("target_raven", kFree));
    player.Do("target_raven");
    EXPECT_TRUE(HasTask("task_loc2_15_p2"));
    EXPECT_TRUE(player.Hints("z1_target_voron", kSpent, "I can use cheese here..."));
    player.Do("z1_target_voron");
    EXPECT_TRUE(player.Says("The raven has something in his bill."));
    // An item other than the cheese comes back to the inventory and leaves the trade undone.
    player.Apply("inventory_hammer1_09z1", "z1_target_voron");
    EXPECT_TRUE(Has("inventory_hammer1_09z1"));
    EXPECT_FALSE(FlagOf(Screen_3_3, "m_bCheeseUsed"));

    player.Apply(kCheese, "z1_target_voron");
    EXPECT_FALSE(Has(kCheese));
    // After the trade the raven no longer takes anything, so its target loses the special cursor
    // and the hint moves on to the amulet.
    EXPECT_EQ(player.CursorOver("z1_target_voron"), CursorKind::Arrow);
    EXPECT_TRUE(player.Hints("z1_amul", kSpent));

    // The amulet waits in the close-up, which comes back open.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("z1_amul"));
    // The amulet can be reached only while the close-up is open, so the hint must first lead back
    // in.
    player.CloseCloseUp();
    EXPECT_FALSE(player.CanClick("z1_amul"));
    EXPECT_TRUE(player.Hints("target_raven", kFree));
    player.Do({"target_raven", "z1_amul"});
    EXPECT_TRUE(Has(kAmulet));
    // Taking the amulet closes the close-up by itself and ends the use of its entrance.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_EQ(player.CursorOver("target_raven"), CursorKind::Arrow);
    EXPECT_FALSE(Widget("particle_zoom").IsShown());
    EXPECT_FALSE(player.HasWork(Screen_3_3));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bCheeseUsed m_bAmulTaken voron_idle voron_take");
}

TEST(Screen_3_3, WithNothingForTheRavenTheHintShowsTheWayOnAndNeverBack)
{
    struct Case {
        std::vector<GameState> withWorkIn;
        std::string_view exit;
    };
    // The order of the exits matters: with work in all three scenes the hint picks Screen_3_4,
    // without that one Screen_3_5. If only Screen_1_4 has work, the hint names no exit.
    const Case cases[] = {
        {{Screen_3_4, Screen_3_5, Screen_1_4}, "target_screen3_4"},
        {{Screen_3_5, Screen_1_4}, "target_screen3_5"},
        {{Screen_1_4}, ""},
    };
    for (const Case& c : cases) {
        // The same scenes appear in both lists, and withWorkIn prevails: those named there have
        // work, the rest of kAlone has none.
        ScenePlayer player(Screen_3_3,
                           {.difficulty = Difficulty::Advanced, .without = kAlone, .withWorkIn = c.withWorkIn});
        EXPECT_FALSE(Widget("particle_zoom").IsShown());
        // The raven has not been looked at yet, and that alone counts as work. Below, opening the
        // close-up without the cheese is enough to end it.
        EXPECT_TRUE(player.HasWork(Screen_3_3));
        if (c.exit.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.exit, kFree));
    }

    ScenePlayer player(Screen_3_3, {.without = kAlone});
    player.Do("target_raven");
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    EXPECT_FALSE(player.HasWork(Screen_3_3));
    player.CloseCloseUp();
    player.Go("target_screen3_5", Screen_3_5);
}

// The animations are cached across games, and the last frame of the trade must not bring out the amulet in the
// next one.
TEST(Screen_3_3, ANewGameFindsTheAmuletStillInTheRavensBill)
{
    ScenePlayer player(Screen_3_3, {.items = {kCheese}, .without = kAlone});
    player.Do("target_raven");
    // The place of the amulet before the trade is what the new game has to show again.
    const hxVec2 amulet = Widget("z1_amul").GetPosition();
    player.Apply(kCheese, "z1_target_voron");
    player.Settle();
    // The trade must really move the amulet. Otherwise finding it at its old place in the next
    // game would prove nothing.
    ASSERT_NE(Widget("z1_amul").GetPosition(), amulet);

    // Another player begins.
    player.BeginAnotherPlayersGame();
    ScenePlayer::JumpTo(Screen_3_3);
    player.WaitFor(Screen_3_3);
    player.Do("target_raven");
    EXPECT_EQ(Widget("z1_amul").GetPosition(), amulet);
    // Checked once more after loading, because the close-up is then built from the save and not
    // opened by a click.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_EQ(Widget("z1_amul").GetPosition(), amulet);
    EXPECT_FALSE(FlagOf(Screen_3_3, "m_bCheeseUsed"));
}

} // namespace
} // namespace Testing
