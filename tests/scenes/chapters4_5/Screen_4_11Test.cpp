/*
 * Plays a room where a hose and a valve, fitted in a close-up, put out the fire that bars a door.
 * The fire goes out only when both parts are in place and the close-up is closed; then one click
 * opens the door and the next goes through it. The tests cover both orders of fitting, saves
 * caught between these steps, and the hints along the way.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kHose = "inventory_hose";
constexpr const char* kValve = "inventory_valve";

// Asked only whether it is playing. IsFireOut needs this as well as the widget's colour, since
// either alone could look finished while the other still shows fire.
constexpr TAnimationRef kFire{"screen\\Screen4_11\\fire_in_well.xml"};

const std::vector<GameState> kNeighbours = {Screen_4_10, Screen_4_16};

// Once the fire has faded out.
bool IsFireOut(ScenePlayer& player)
{
    // The fire fades, so its colour means something only after the scene has settled.
    player.Settle();
    const std::string color = Widget("fire").GetText("Color");
    // Base 0 lets stoul read the 0x prefix, and the shift keeps the top byte, the opacity.
    // 0x00FFFFFF gives 0 and counts as out, whatever its other digits; 0x80FFFFFF gives 128 and
    // does not.
    return !kFire.IsPlaying() && std::stoul(color, nullptr, 0) >> 24 == 0;
}

TEST(Screen_4_11, HoseAndValvePutTheFireOutInEitherOrderAndTheDoorOpensOnTheSecondClick)
{
    for (const bool hoseFirst : {true, false}) {
        // The amulet part is carried only as a wrong item to try on the pipe.
        ScenePlayer player(Screen_4_11, {.items = {kHose, kValve, "inventory_amulet4"}, .without = kNeighbours});
        EXPECT_TRUE(kFire.IsPlaying());
        EXPECT_FALSE(Widget("hose").IsShown());
        EXPECT_FALSE(Widget("crane").IsShown());
        player.Do("target_4_11g1");
        EXPECT_TRUE(player.Says("Jason! Jason, are you there?"));

        player.Do("target_zoom1");
        player.Do("zoom1_target_hose");
        EXPECT_TRUE(player.Says("I need to attach a hose here."));
        player.Do("zoom1_target_valve");
        EXPECT_TRUE(player.Says("The serve of water is impossible without valve."));
        // A wrong thing comes back to the inventory, and the right one to the wrong place is refused.
        player.Apply("inventory_amulet4", "zoom1_target_hose");
        // The valve does belong in this close-up, but not at the hose's place. Both items must
        // still be carried afterwards, and the hose flag must stay clear.
        player.Apply(kValve, "zoom1_target_hose");
        EXPECT_TRUE(Has("inventory_amulet4"));
        EXPECT_TRUE(Has(kValve));
        EXPECT_FALSE(FlagOf(Screen_4_11, "m_bHoseUsed"));

        // Each pair holds an item and its own target. The swap exchanges whole pairs, so with the
        // valve first, first becomes the valve with zoom1_target_valve and no item meets the wrong
        // place.
        const char* first[] = {kHose, "zoom1_target_hose"};
        const char* second[] = {kValve, "zoom1_target_valve"};
        if (!hoseFirst)
            std::swap(first, second);
        player.Apply(first[0], first[1]);
        EXPECT_FALSE(Has(first[0]));
        // One part leaves the close-up open for the other, and only the second closes it. That is
        // why the test closes it by hand here, to see that the door still gives its remark and the
        // fire still burns.
        EXPECT_TRUE(player.IsCloseUpOpen());
        player.CloseCloseUp();
        player.Do("target_4_11g1");
        EXPECT_TRUE(player.Says("Jason! Jason, are you there?"));
        EXPECT_TRUE(kFire.IsPlaying());
        player.Do("target_zoom1");
        player.Apply(second[0], second[1]);
        EXPECT_FALSE(player.IsCloseUpOpen());
        EXPECT_TRUE(Widget("hose").IsShown());
        EXPECT_TRUE(Widget("crane").IsShown());
        EXPECT_TRUE(IsFireOut(player));
        // The cursor tells the door's two stages apart: a hand while it is shut but can be opened,
        // and the way forward once it stands open.
        EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::Hand);
        player.Do("target_zoom1"); // its work is done
        EXPECT_FALSE(player.IsCloseUpOpen());

        player.Do("target_4_11g1");
        EXPECT_TRUE(FlagOf(Screen_4_11, "m_bDoorOpened"));
        EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::GoForward);
        player.Restart();
        // After the restart no part is fitted any more, so the dead fire and the shown hose must
        // come from the save.
        EXPECT_TRUE(IsFireOut(player));
        EXPECT_TRUE(Widget("hose").IsShown());
        EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::GoForward);
        EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bHoseUsed m_bValveUsed m_bDoorOpened fire_in_well fire_off open "
                                       "use_hose use_valve");
        player.Go("target_4_11g1", Screen_4_16);
    }
}

// A game saved after the second part while the close-up was still closing on its work: the fire went on burning
// for good.
TEST(Screen_4_11, AFireThatWasAboutToGoOutGoesOutAfterARestart)
{
    ScenePlayer player(Screen_4_11, {.items = {kHose}, .without = kNeighbours});
    player.Do("target_zoom1");
    // The hose is fitted by play, and the valve is then written into the save. This gives a game
    // with both parts in place whose fire was never put out, which ordinary play reaches only for
    // a moment.
    player.Apply(kHose, "zoom1_target_hose");

    // With the close-up closed, on entry.
    player.RestartWith({{"m_bValveUsed", "1"}, {"m_bZoom1", "0"}});
    // With the close-up closed in the save there is no closing left to wait for, so entering the
    // room must put the fire out.
    EXPECT_TRUE(IsFireOut(player));
    EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::Hand);
}

TEST(Screen_4_11, AFireThatWasAboutToGoOutGoesOutWhenTheReopenedCloseUpCloses)
{
    ScenePlayer player(Screen_4_11, {.items = {kHose}, .without = kNeighbours});
    player.Do("target_zoom1");
    player.Apply(kHose, "zoom1_target_hose");
    // Unlike the test above, m_bZoom1 is not overridden, so the close-up that was open comes back
    // open and the fire has to wait for it to close.
    player.RestartWith({{"m_bValveUsed", "1"}});
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(kFire.IsPlaying());
    player.CloseCloseUp();
    EXPECT_TRUE(IsFireOut(player));
    EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::Hand);
    // The door then opens as usual, and stays the way on.
    player.Do("target_4_11g1");
    EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::GoForward);
    player.Restart();
    EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::GoForward);
}

// Saved with the door open and the fire still burning: the door stays the way on.
TEST(Screen_4_11, ADoorOpenedBeforeTheFireWentOutKeepsItsWayOn)
{
    ScenePlayer player(Screen_4_11, {.items = {kHose}, .without = kNeighbours});
    player.Do("target_zoom1");
    player.Apply(kHose, "zoom1_target_hose");
    player.RestartWith({{"m_bValveUsed", "1"}, {"m_bDoorOpened", "1"}, {"m_bZoom1", "0"}});
    EXPECT_TRUE(IsFireOut(player));
    // Putting the fire out late must not set the door back to its shut stage, where the cursor
    // would be a hand again.
    EXPECT_EQ(player.CursorOver("target_4_11g1"), CursorKind::GoForward);
}

TEST(Screen_4_11, HintsLeadToThePipeWhileAPartIsAtHandAndThenToTheDoor)
{
    const FieldValue hoseUsed{Screen_4_11, "m_bHoseUsed", 1};
    const FieldValue valveUsed{Screen_4_11, "m_bValveUsed", 1};
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        std::string_view inCloseUp; // "" for beside it, where the charge stays
        std::string_view remark;
        std::string_view inRoom; // "" for nothing to do
        bool hasWork;
    };
    // In the third row the hose is carried but its place is filled, so there is no work. In the
    // fourth 4_16 has work, but the door is still barred and it does not count. In the last the
    // work lies back in 4_10: the room reports it, but the hint does not lead there.
    const Case cases[] = {
        {{kHose, kValve}, {}, {}, "zoom1_target_hose", "The hose can be used here...", "target_zoom1", true},
        {{kValve}, {hoseUsed}, {}, "zoom1_target_valve", "The valve can be used here...", "target_zoom1", true},
        {{kHose}, {hoseUsed}, {}, "", "", "", false},
        {{}, {}, {Screen_4_16}, "", "", "", false},
        {{}, {hoseUsed, valveUsed}, {Screen_4_16}, "", "", "target_4_11g1", true},
        {{}, {hoseUsed, valveUsed}, {Screen_4_10}, "", "", "", true},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_11,
                           {.items = c.items, .fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        EXPECT_EQ(player.HasWork(Screen_4_11), c.hasWork) << c.inRoom;
        if (c.inRoom.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.inRoom, kFree));
        // The room's own hint is checked before this click, because an open close-up changes the
        // answer: in the first row it goes from the free target_zoom1 to zoom1_target_hose, which
        // spends the charge and adds a remark.
        player.Do("target_zoom1");
        if (c.inCloseUp.empty())
            EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
        else
            EXPECT_TRUE(player.Hints(c.inCloseUp, kSpent, c.remark));
    }
}

} // namespace
} // namespace Testing
