/*
 * Plays the album puzzle, where a picture named HO_ plus a name goes to the slot named HOtarget_
 * plus the same name. The first test tries the two lookalike names crosswise and then one of them
 * correctly; the second fills the eight slots, takes the sign this yields and follows the way back
 * to see the entrance gone. Progress 1 marks the full album.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kObjects[] = {"clothing", "collar", "cylinder", "flowers",
                                    "foto",     "foto2",  "glasses",  "mustache"};

// The names after the prefixes must be equal: "foto" only begins like "foto2".
TEST(Screen_4_9H1, APictureFitsOnlyTheSlotOfExactlyItsName)
{
    ScenePlayer player(Screen_4_9H1, {.without = {Screen_4_9}});
    for (const auto& [picture, slot] :
         {std::pair{"HO_foto", "HOtarget_foto2"}, std::pair{"HO_foto2", "HOtarget_foto"}}) {
        player.Click(picture);
        player.Click(slot);
        EXPECT_TRUE(player.Says("It doesn't fit...")) << picture;
        player.Wait(2000);
        EXPECT_FALSE(Widget("foto").IsShown()) << picture;
        EXPECT_FALSE(Widget("foto2").IsShown()) << picture;
    }
    EXPECT_TRUE(player.Hints("HOtarget_clothing", kSpent));

    // An object of the album is never found by a click of its own, placed or not.
    player.Do({"HO_foto", "HOtarget_foto"});
    for (const char* object : {"foto", "foto2"}) {
        // Shown and made clickable by hand, so that a click would count if the scene took it;
        // foto2 is not placed yet, and its loose picture must remain.
        Widget(object).Show().SetClickable(true);
        player.Click(object);
        player.Wait(2000);
    }
    EXPECT_TRUE(Widget("foto").IsShown());
    EXPECT_FALSE(Widget("HO_foto").IsShown());
    EXPECT_TRUE(Widget("HO_foto2").IsShown());
}

TEST(Screen_4_9H1, TheFullAlbumGivesTheSignAndTheRoomNoLongerOffersIt)
{
    // No room stands in here, since the walk back at the end checks the real Screen_4_9.
    ScenePlayer player(Screen_4_9H1);
    for (const char* object : kObjects)
        player.Do({"HO_" + std::string(object), "HOtarget_" + std::string(object)});
    EXPECT_EQ(ProgressOf(Screen_4_9H1), 1);
    player.Restart();
    EXPECT_TRUE(player.Hints("cemini_in_photoalbom", kSpent));
    player.Do("cemini_in_photoalbom");
    EXPECT_TRUE(Has("inventory_z_cemini"));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    player.WaitFor(Screen_4_9);
    EXPECT_FALSE(player.CanClick("target_409H1"));
    EXPECT_FALSE(Widget("Particle_ho").IsShown());
    EXPECT_TRUE(player.HintsNothingToDo());
}

} // namespace
} // namespace Testing
