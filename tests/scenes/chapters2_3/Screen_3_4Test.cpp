/*
 * Checks Screen_3_4 before and after progress in Screen_4_1. Before it, only the skull can be
 * taken; after it, a close-up opens in which the key unlocks the way to Screen_5_1. The last test
 * measures the gaps between lightning flashes with the game clock, also across a visit to another
 * scene.
 */
#include "framework/base/GameClock.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kKey = "inventory_key3_9g1";
constexpr const char* kSkull = "inventory_skull3_4";

const FieldValue kMirrorWorldDone{Screen_4_1, "m_iCurState", 1};

constexpr TAnimationRef kFlash{"screen\\Screen3_4\\lighting3.xml"};

TEST(Screen_3_4, BeforeTheMirrorWorldOnlyTheSkullCountsAndTheKeyDoesNot)
{
    ScenePlayer player(Screen_3_4, {.items = {kKey}, .without = {Screen_3_3, Screen_5_1}});
    // The key is carried, but without progress in Screen_4_1 the door offers no close-up.
    EXPECT_NE(player.CursorOver("target_zoom1"), CursorKind::Zoom);
    EXPECT_FALSE(player.CanClick("Target_screen5_1"));
    EXPECT_TRUE(player.HasWork(Screen_3_4));
    EXPECT_TRUE(player.Hints("skull", kSpent));
    player.Do("skull");
    EXPECT_TRUE(Has(kSkull));
    // The key is still in the inventory here, so this shows that it does not count as work yet.
    EXPECT_FALSE(player.HasWork(Screen_3_4));
    EXPECT_TRUE(player.HintsNothingToDo());
    player.Restart();
    EXPECT_FALSE(player.CanClick("skull"));
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bKeyUsed m_bSkullTaken");
    player.Go("Target_Back", Screen_3_3);
}

TEST(Screen_3_4, TheKeyOfTheCoffinsOpensTheDoorToChapterFive)
{
    ScenePlayer player(
        Screen_3_4,
        {.items = {kKey}, .fields = {kMirrorWorldDone}, .without = {Screen_3_3}, .withWorkIn = {Screen_5_1}});
    player.Do("target_zoom1");
    // The skull waits until the close-up has closed.
    EXPECT_TRUE(player.Hints("target_key", kSpent, "I could use key to open the door..."));
    player.Do("target_key");
    EXPECT_TRUE(player.Says("I need a key to open it..."));
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    // Closing the close-up changes the order of the hints: the skull comes first, and the door
    // again once it is taken.
    player.CloseCloseUp();
    EXPECT_TRUE(player.Hints("skull", kSpent));
    player.Do("skull");
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));

    player.Do("target_zoom1");
    // The skull is the wrong item here. It must come back, and the door must stay locked.
    player.Apply(kSkull, "target_key");
    EXPECT_TRUE(Has(kSkull));
    EXPECT_FALSE(FlagOf(Screen_3_4, "m_bKeyUsed"));
    player.Apply(kKey, "target_key");
    EXPECT_FALSE(Has(kKey));
    // The right key closes the close-up by itself and removes its entrance, and the open door
    // takes its place.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("target_zoom1"));
    EXPECT_TRUE(Widget("door_open").IsShown());
    EXPECT_TRUE(player.Hints("Target_screen5_1", kFree));

    // The entrance is registered again, and stays unseen.
    player.Restart();
    EXPECT_FALSE(player.CanClick("target_zoom1"));
    EXPECT_TRUE(Widget("door_open").IsShown());
    player.Go("Target_screen5_1", Screen_5_1);
}

// A flash that fell due while the player was elsewhere comes as soon as the player is back.
TEST(Screen_3_4, LightningFlashesTenToThirtySecondsApartAlsoAcrossVisits)
{
    ScenePlayer player(Screen_3_4, {.without = {Screen_3_3, Screen_5_1}});
    const auto isFlashing = [] { return kFlash.IsPlaying(); };
    float last = 0;
    for (int flash = 0; flash < 3; ++flash) {
        // Lets the last flash run out. If it were still playing, the wait below would end at once
        // and measure a gap near 0.
        player.Settle();
        // The longest gap of thirty seconds and one more to spare, in milliseconds.
        player.WaitUntil("a flash", isFlashing, 31'000);
        if (flash > 0) {
            // hxGetTime counts in seconds. 20 with a tolerance of 10.1 accepts gaps from 9.9 to
            // 30.1, which leaves a tenth of a second at either end. The first flash has none
            // before it to compare with.
            EXPECT_NEAR(hxGetTime() - last, 20, 10.1);
        }
        last = hxGetTime();
    }

    ScenePlayer::JumpTo(Screen_3_3);
    player.WaitFor(Screen_3_3);
    // Longer than the longest gap, so a flash is sure to fall due while the player is away.
    player.Wait(31'000);
    ScenePlayer::JumpTo(Screen_3_4);
    player.WaitUntil("a flash on arrival", isFlashing, 1'000);
}

} // namespace
} // namespace Testing
