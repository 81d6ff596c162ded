/*
 * Plays Screen_1_6, where a wolf blocks the sack, the first close-up and the way to Screen_1_7,
 * and leaves just the sign in the second close-up within reach. A fired torch drives it off; the
 * bag, the honeycomb and both passages then open up. The sack depends on other scenes as well: it
 * waits for the symbol of Screen_1_12 and closes once the search in Screen_1_6H1 is done. Prepared
 * fields let the later tests start in the middle of this chain.
 */
#include "game/play/Play.h"
#include "game/play/ZoomScreenFrame.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kFiredTorch = "inventory_torch_fire1_11";
constexpr const char* kFragment = "inventory_puzzle1_06";

const FieldValue kSignTaken{Screen_1_6, "m_bSignTaken", 1};
const FieldValue kWolfGone{Screen_1_6, "m_bWolfRemoved", 1};
const FieldValue kHoneycombTaken{Screen_1_6, "m_bZoom1Done", 1};
const FieldValue kSymbolOf1_12Taken{Screen_1_12, "m_bSymbolTaken", 1};

TEST(Screen_1_6, TheWolfGuardsAllButTheSign)
{
    // Screen_1_3 and Screen_1_7 are kept without work, so that the check for nothing to do further
    // down speaks for this scene alone.
    ScenePlayer player(Screen_1_6, {.items = {"inventory_torch1_05_z1"}, .without = {Screen_1_3, Screen_1_7}});
    EXPECT_TRUE(HasTask("task_loc1_wolf_p1"));
    EXPECT_FALSE(player.CanClick("target_screen1_07"));
    // Without the symbol of Screen_1_12 the sack takes no click at all. With the symbol and the
    // wolf still there, as in the last test, it takes the click but answers with the remark about
    // the wolf.
    EXPECT_FALSE(player.CanClick("target_Sack"));
    player.Do("wolf_trunk");
    EXPECT_TRUE(player.Says("The wolf is dangerous..."));
    EXPECT_TRUE(player.Hears(Sound::WolfGrowl));
    player.Do("target_zoom_01");
    EXPECT_TRUE(player.Says("The wolf is dangerous..."));
    EXPECT_FALSE(player.IsCloseUpOpen());

    EXPECT_TRUE(player.Hints("target_zoom_02", kFree));
    player.Do("target_zoom_02");
    EXPECT_TRUE(player.Hints("zoom2_znak", kSpent));
    // A Click with no Settle after it, so that the jump below catches the close-up still closing.
    player.Click("zoom2_znak");
    EXPECT_TRUE(Has(kFragment));

    // Left while it closes, the close-up opens again with nothing in it, and the hint points beside it.
    player.JumpTo(Screen_1_3);
    player.Settle();
    player.JumpTo(Screen_1_6);
    player.Settle();
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Small).IsShown());
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    player.CloseCloseUp();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("znak").IsShown());
    EXPECT_FALSE(Widget("Particle_znak").IsShown());

    // The torch that is not lit yet.
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_1_6));
    player.Apply("inventory_torch1_05_z1", "wolf_trunk");
    EXPECT_FALSE(FlagOf(Screen_1_6, "m_bWolfRemoved"));

    // Of two close-ups saved as open, the first opens again.
    player.RestartWith({{"m_bZoom1", "1"}, {"m_bZoom2", "1"}});
    // The medium frame belongs to the first close-up and the small one to the second. The wolf is
    // still there in this save, so a saved close-up opens even where a click would be refused.
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Medium).IsShown());
    EXPECT_FALSE(GetZoomFrame(ZoomFrameKind::Small).IsShown());
}

TEST(Screen_1_6, TheFiredTorchDrivesTheWolfOffAndLeavesTheBag)
{
    ScenePlayer player(Screen_1_6,
                       {.items = {kFiredTorch}, .fields = {kSignTaken}, .without = {Screen_1_3, Screen_1_7}});
    // With the sign already taken, the wolf is the next thing the hint can name.
    EXPECT_TRUE(player.Hints("wolf_trunk", kSpent, "I can use fired torch to afraid the wolf..."));
    EXPECT_TRUE(player.HasWork(Screen_1_6));
    player.Apply(kFiredTorch, "wolf_trunk");
    EXPECT_FALSE(Has(kFiredTorch));
    EXPECT_TRUE(HasTask("task_loc1_wolf_p2"));
    EXPECT_TRUE(player.CanClick("target_screen1_07"));
    EXPECT_TRUE(player.CanClick("target_screen1_07b"));
    EXPECT_FALSE(player.CanClick("wolf_trunk"));
    EXPECT_TRUE(player.Hints("bag", kSpent));

    // The reload checks that the wolf stays away: the bag keeps its sparkle and can be taken.
    player.Restart();
    EXPECT_TRUE(Widget("Particle_sack").IsShown());
    player.Do("bag");
    EXPECT_TRUE(Has("inventory_bag1_06"));
    EXPECT_TRUE(player.Hints("target_zoom_01", kFree));
    player.Do("target_zoom_01");
    EXPECT_TRUE(player.Hints("zoom_honeycomb2", kSpent));
    player.Do("zoom_honeycomb2");
    EXPECT_TRUE(Has("inventory_honeycomb1_07z1"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());

    EXPECT_FALSE(player.HasWork(Screen_1_6));
    EXPECT_TRUE(player.HintsNothingToDo());
    // Compared as one string, so the order of the names matters as much as their presence.
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bZoom1Done m_bWolfRemoved m_bSignTaken m_bBagTaken wolf_away wolf_loop");
    player.Go("target_screen1_07b", Screen_1_7);
}

TEST(Screen_1_6, TheSackOpensAfterTheSymbolOfTheTrophyRoomUntilItsSearchIsDone)
{
    {
        ScenePlayer player(Screen_1_6, {.fields = {kSignTaken, kSymbolOf1_12Taken}});
        // The sparkle depends on the symbol and not on the wolf, so it already shows over a sack
        // that still refuses.
        EXPECT_TRUE(Widget("Particle_zoom_screen_3_2_2").IsShown());
        player.Do("target_Sack");
        EXPECT_TRUE(player.Says("The wolf is dangerous..."));
        EXPECT_EQ(GetCurrentState(), Screen_1_6);
    }
    {
        ScenePlayer player(Screen_1_6, {.fields = {kSignTaken, kWolfGone, kHoneycombTaken, kSymbolOf1_12Taken},
                                        .withWorkIn = {Screen_1_6H1, Screen_1_7}});
        // Both the sack and Screen_1_7 have work here, and the sack comes first in the hints.
        EXPECT_TRUE(player.Hints("target_Sack", kFree));
        player.Go("target_Sack", Screen_1_6H1);
    }
    {
        const FieldValue searched{Screen_1_6H1, "m_iCurState", 1};
        const FieldValue gateSolved{Screen_1_7G1, "m_bDone", 1};
        ScenePlayer player(
            Screen_1_6, {.fields = {kSignTaken, kWolfGone, kHoneycombTaken, kSymbolOf1_12Taken, searched, gateSolved},
                         .withWorkIn = {Screen_1_7}});
        // State 1 of the search shuts the sack and puts out its sparkle. The hint then moves on to
        // Screen_1_7, the one scene left with work.
        EXPECT_FALSE(player.CanClick("target_Sack"));
        EXPECT_FALSE(Widget("Particle_zoom_screen_3_2_2").IsShown());
        EXPECT_TRUE(Widget("b_up3").IsShown());
        EXPECT_TRUE(player.Hints("target_screen1_07", kFree));
    }
}

} // namespace
} // namespace Testing
