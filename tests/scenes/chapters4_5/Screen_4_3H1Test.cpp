/*
 * Plays the board of eight pictures: each HO_ picture goes to the HOtarget_ slot of the same name,
 * and the object then shows on the board. The first test runs on from the last picture to the hose
 * and the return to Screen_4_3; the second forces clicks on the objects themselves.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kObjects[] = {"amulet", "cross", "cylinder", "handle", "head", "needle", "rope", "scissors"};
constexpr TAnimationRef kTakeHose{"screen\\screen4_3h1\\take_hose.xml"};

void Place(ScenePlayer& player, std::string_view object)
{
    player.Do({"HO_" + std::string(object), "HOtarget_" + std::string(object)});
}

TEST(Screen_4_3H1, EightPicturesInTheirSlotsGiveTheHoseAndTwoSecondsLaterTheWayBack)
{
    ScenePlayer player(Screen_4_3H1);
    EXPECT_TRUE(player.Hints("HOtarget_amulet", kSpent));
    Place(player, "amulet");
    Place(player, "cross");
    // With two of eight placed, the restored board must show cross as an object, and the hint
    // moves on to cylinder, next in kObjects.
    player.Restart();
    EXPECT_TRUE(Widget("cross").IsShown());
    EXPECT_FALSE(Widget("HO_cross").IsShown());
    EXPECT_TRUE(player.Hints("HOtarget_cylinder", kSpent));
    for (const char* object : kObjects) {
        // Amulet and cross are already shown and so skipped; scissors is held back, which makes
        // seven placed and progress still 0.
        if (!Widget(object).IsShown() && std::string_view(object) != "scissors")
            Place(player, object);
    }
    EXPECT_EQ(ProgressOf(Screen_4_3H1), 0);
    // Clicked singly, with Settle only later, so that the animation is checked while it runs.
    player.Click("HO_scissors");
    player.Click("HOtarget_scissors");
    EXPECT_EQ(ProgressOf(Screen_4_3H1), 1);
    EXPECT_TRUE(kTakeHose.IsPlaying());
    EXPECT_EQ(player.SavedNames(), "take_hose");
    EXPECT_TRUE(Widget("hose_2").IsShown());
    EXPECT_TRUE(player.Hints("hose", kSpent));

    player.Settle();
    player.Click("hose");
    EXPECT_FALSE(Widget("hose_2").IsShown());
    player.Wait(1500);
    EXPECT_EQ(GetCurrentState(), Screen_4_3H1);
    EXPECT_TRUE(Has("inventory_hose"));
    EXPECT_FALSE(player.HasWork(Screen_4_3H1));
    player.WaitFor(Screen_4_3);
    EXPECT_FALSE(player.CanClick("target_ho"));
}

// Whatever the layout lets through, a click on an object of the board finds nothing and moves nothing, placed or not:
// only its picture counts.
TEST(Screen_4_3H1, AClickOnAnObjectOfTheBoardDoesNothing)
{
    ScenePlayer player(Screen_4_3H1, {.without = {Screen_4_3}});
    Place(player, "rope");
    for (const char* object : {"rope", "amulet"}) {
        // Rope is placed, amulet is not; both are forced open to clicks.
        Widget(object).Show().SetClickable(true);
        const hxVec2 place = Widget(object).GetPosition();
        player.Click(object);
        player.Wait(2000);
        EXPECT_EQ(Widget(object).GetPosition(), place) << object;
    }
    EXPECT_TRUE(Widget("HO_amulet").IsShown());
    EXPECT_EQ(ProgressOf(Screen_4_3H1), 0);
    EXPECT_TRUE(player.Hints("HOtarget_amulet", kSpent));
}

} // namespace
} // namespace Testing
