// The picture-slot search, played in the picture board behind the workshop.
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// Each name stands for three widgets: the object on the board under the bare name, its picture in
// the list and its slot. The hints go by this order.
constexpr const char* kObjects[] = {"cross", "eagle_owl", "hammer", "head", "moon", "spider", "tombstone", "umbrella"};

std::string Picture(std::string_view object)
{
    return "HO_" + std::string(object);
}

std::string Slot(std::string_view object)
{
    return "HOtarget_" + std::string(object);
}

void Place(ScenePlayer& player, std::string_view object)
{
    // The first click takes the picture into the hand, the second puts it into the slot, so the
    // picture must still be in the list.
    player.Do({Picture(object), Slot(object)});
}

TEST(PictureSlots, APictureGoesOnlyIntoItsOwnSlotAndAWrongOneFliesBack)
{
    ScenePlayer player(Screen_4_14H1, {.without = {Screen_4_14}});
    EXPECT_EQ(player.CursorOver(Picture("moon")), CursorKind::Hand);
    EXPECT_EQ(player.CursorOver(Slot("moon")), CursorKind::Arrow);
    for (const char* object : kObjects) {
        EXPECT_TRUE(Widget(Picture(object)).IsShown()) << object;
        EXPECT_FALSE(Widget(object).IsShown()) << object;
    }

    const hxVec2 home = Widget(Picture("cross")).GetPosition();
    player.Click(Picture("cross"));
    player.Click(Slot("moon"));
    EXPECT_TRUE(player.Says("It doesn't fit..."));
    // Time for the flight back to end, since the place is then compared exactly.
    player.Wait(2000);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(Widget(Picture("cross")).GetPosition(), home);
    EXPECT_FALSE(Widget("moon").IsShown());
    EXPECT_FALSE(Widget("cross").IsShown());

    // A second picture puts the first one back at once.
    player.Click(Picture("cross"));
    player.Click(Picture("moon"));
    EXPECT_EQ(HeldName(), Picture("moon"));
    // Checked without a wait: the click that takes the moon has already put the cross back in its
    // place.
    EXPECT_EQ(Widget(Picture("cross")).GetPosition(), home);
    player.Click(Slot("moon"));
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_TRUE(Widget("moon").IsShown());
    // The object shows at once, but its picture may take up to a second to go.
    player.Wait(1000);
    EXPECT_FALSE(Widget(Picture("moon")).IsShown());
    EXPECT_TRUE(Widget(Picture("cross")).IsShown());

    // An empty hand or an item does nothing at a slot.
    GiveItem("Glue", "inventory_glue");
    player.Apply("inventory_glue", Slot("cross"));
    player.Do(Slot("cross"));
    EXPECT_FALSE(Widget("cross").IsShown());
    EXPECT_EQ(ProgressOf(Screen_4_14H1), 0);
}

// Whatever the layout lets through, a click on an object in the board never counts it: only its picture does.
TEST(PictureSlots, AClickOnAnObjectOfTheBoardFindsNothing)
{
    ScenePlayer player(Screen_4_14H1, {.without = {Screen_4_14}});
    Place(player, "cross");
    for (const char* object : {"cross", "moon"}) {
        // Forced open to clicks, whatever the layout says: the cross is already placed, the moon
        // is not.
        Widget(object).Show().SetClickable(true);
        const hxVec2 place = Widget(object).GetPosition();
        player.Click(object);
        // Long enough for a found object to have moved from its place.
        player.Wait(2000);
        EXPECT_EQ(Widget(object).GetPosition(), place) << object;
    }
    EXPECT_TRUE(Widget(Picture("moon")).IsShown());
    EXPECT_TRUE(player.Hints(Slot("eagle_owl"), kSpent));
    for (const char* object : kObjects) {
        // The picture of the cross is already used up. The other seven complete the board, and
        // only then does the progress become 1.
        if (std::string_view(object) != "cross")
            Place(player, object);
    }
    EXPECT_EQ(ProgressOf(Screen_4_14H1), 1);
}

TEST(PictureSlots, TheHintShowsTheNextPictureAndItsSlotThenTheRewardThenTheWayBack)
{
    ScenePlayer player(Screen_4_14H1, {.without = {Screen_4_14}});
    EXPECT_TRUE(player.Hints(Slot("cross"), kSpent));
    Place(player, "cross");
    Place(player, "hammer");
    // The hint goes to the first object still missing, not to the one after the last placed: with
    // the cross and the hammer in, that is the owl.
    EXPECT_TRUE(player.Hints(Slot("eagle_owl"), kSpent));

    // A restart shows the placed objects again, and the other pictures in the list.
    player.Restart();
    for (const char* object : kObjects) {
        // Only the two placed before the restart may show on the board, and exactly those two must
        // be gone from the list.
        const bool placed = std::string_view(object) == "cross" || std::string_view(object) == "hammer";
        EXPECT_EQ(Widget(object).IsShown(), placed) << object;
        EXPECT_EQ(Widget(Picture(object)).IsShown(), !placed) << object;
    }
    EXPECT_TRUE(player.Hints(Slot("eagle_owl"), kSpent));
    for (const char* object : kObjects) {
        // An object showing on the board is already placed and has no picture left to take.
        if (!Widget(object).IsShown())
            Place(player, object);
    }
    EXPECT_TRUE(player.Hints("glue", kSpent));
    player.Restart();
    for (const char* object : kObjects)
        EXPECT_TRUE(Widget(object).IsShown()) << object;
    // The finished board must survive loading as well, with the reward still waiting to be taken.
    EXPECT_TRUE(player.Hints("glue", kSpent));
    player.Do("glue");
    // Once the glue is taken, the hint points to the exit and costs nothing, unlike those before
    // it.
    EXPECT_TRUE(player.Hints("target_back", kFree));
    player.WaitFor(Screen_4_14);
}

} // namespace
} // namespace Testing
