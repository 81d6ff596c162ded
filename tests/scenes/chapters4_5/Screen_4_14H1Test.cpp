/*
 * Plays a picture board where eight objects are each picked up and put into their own slot. The
 * last one starts the game_over animation and sets progress to 1, the glue can then be taken,
 * which sets it to 2, and the scene returns to Screen_4_14 by itself. Names are built from
 * kObjects: HO_cross is picked up, HOtarget_cross is its slot, and cross is the picture shown
 * afterwards.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kObjects[] = {"cross", "eagle_owl", "hammer", "head", "moon", "spider", "tombstone", "umbrella"};
constexpr TAnimationRef kGameOver{"screen\\screen4_14h1\\game_over.xml"};

TEST(Screen_4_14H1, EightPicturesInTheirSlotsGiveTheGlueAndThreeSecondsLaterTheWayBack)
{
    ScenePlayer player(Screen_4_14H1, {.without = {Screen_4_14}});
    EXPECT_TRUE(player.HasWork(Screen_4_14H1));
    for (const char* object : kObjects) {
        // Checked before each object, so seven filled slots are shown not to be enough.
        EXPECT_EQ(ProgressOf(Screen_4_14H1), 0) << object;
        player.Click("HO_" + std::string(object));
        player.Click("HOtarget_" + std::string(object));
    }
    EXPECT_EQ(ProgressOf(Screen_4_14H1), 1);
    EXPECT_TRUE(kGameOver.IsPlaying());
    for (const char* object : kObjects)
        EXPECT_TRUE(Widget(object).IsShown()) << object;
    EXPECT_EQ(player.SavedNames(), "game_over");
    EXPECT_TRUE(player.HasWork(Screen_4_14H1));

    player.Settle();
    player.Click("glue");
    // Shorter than the three seconds before the return, so the scene must still be here.
    player.Wait(2500);
    EXPECT_EQ(GetCurrentState(), Screen_4_14H1);
    EXPECT_TRUE(Has("inventory_glue"));
    EXPECT_EQ(ProgressOf(Screen_4_14H1), 2);
    EXPECT_FALSE(player.HasWork(Screen_4_14H1));
    player.WaitFor(Screen_4_14);
}

// The return is not saved: a game saved in those three seconds stays here until the player leaves.
TEST(Screen_4_14H1, TheReturnAfterTheGlueIsNotSaved)
{
    ScenePlayer player(Screen_4_14H1, {.without = {Screen_4_14}});
    for (const char* object : kObjects)
        player.Do({"HO_" + std::string(object), "HOtarget_" + std::string(object)});
    player.Settle();
    player.Click("glue");
    player.Restart();
    player.Wait(5000);
    EXPECT_EQ(GetCurrentState(), Screen_4_14H1);
    EXPECT_TRUE(Has("inventory_glue"));
    player.Go("target_back", Screen_4_14);
}

} // namespace
} // namespace Testing
