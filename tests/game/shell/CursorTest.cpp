/*
 * Checks what the game cursor does with a widget it carries: where the widget is while held, how
 * it gets home, and when the hint window remarks on it. The tests start in a new game with a key
 * in the inventory. They pick a widget up by clicking it, which runs the actions that the base
 * fixture registers, or attach it directly to choose the kind of carrying. Flights and freezes
 * take game time, so the waits between a press and its check matter.
 */
#include "game/Cursor.h"

#include "engine/hxCallbackScope.h"
#include "engine/layout/hxLayoutManager.h"
#include "game/play/HintWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/profile/Profiles.h"
#include "game/stage/Flight.h"
#include "tests/game/shell/ShellTest.h"

namespace Testing {
namespace {

// These two are the corners that the ShellTest constructor gives "piece" and "inventory_key" in
// the room layout, and must change along with it.
constexpr hxVec2 kPieceHome{300, 100};
constexpr hxVec2 kKeyHome{500, 650};

class Cursor : public ShellTest {
    void SetUp() override
    {
        StartNewGame();
        GetInventory().AddItem("Key", "inventory_key");
    }
};

TEST_F(Cursor, APieceFollowsThePointerAndFliesBackAfterAPressThatDoesNotUseIt)
{
    // Read before the piece is picked up, as carrying may change the order; the end of the test
    // wants this value back.
    const int zOrder = Widget("piece").GetInt("zOrder");
    Player().Click("piece");
    Player().HoverAt({700, 400});
    EXPECT_EQ(Widget("piece").GetCentre(), (hxVec2{700, 400}));
    EXPECT_TRUE(Widget("cursor_hand").IsShown());
    EXPECT_FALSE(Widget("cursor_arrow").IsShown());

    Player().ClickAt({700, 400});
    EXPECT_EQ(GetGameCursor().GetAttachment(), nullptr);
    EXPECT_TRUE(IsFlying("piece"));
    // The flight has to end within these 500 ms. Only then are the position and the zOrder the
    // piece's own again.
    Player().Wait(500);
    EXPECT_FALSE(IsFlying("piece"));
    EXPECT_EQ(Widget("piece").GetPosition(), kPieceHome);
    EXPECT_EQ(Widget("piece").GetInt("zOrder"), zOrder);
    EXPECT_EQ(GetHintWindow().GetText(), "");
}

TEST_F(Cursor, APieceCaughtInFlightStillKnowsItsPlace)
{
    Player().Click("piece");
    Player().ClickAt({700, 400});
    // Taken up again in mid-flight, the piece must not take the point where it was caught for its
    // home. Carry::Forever also makes it stay on the cursor through the next press.
    GetGameCursor().AttachWidget(Widget("piece").Get(), Carry::Forever);
    Player().ClickAt({800, 500});
    Player().Wait(500);
    EXPECT_EQ(Widget("piece").GetCentre(), (hxVec2{800, 500}));

    GetGameCursor().DetachWidget();
    EXPECT_EQ(Widget("piece").GetPosition(), kPieceHome);
    // Neither button sets a zOrder in the layout, so the door's value shows what the piece had at
    // first.
    EXPECT_EQ(Widget("piece").GetInt("zOrder"), Widget("door").GetInt("zOrder"));
}

TEST_F(Cursor, AnUnusedItemIsRemarkedOnOnlyWhenNothingElseExplainsIt)
{
    constexpr TPoint kDoor{150, 150};
    const struct {
        const char* what;
        TPoint press;
        std::function<void()> onDoor;
        const char* remark;
        bool staysHeld = false;
    } cases[] = {
        {"pressed on the bar", {800, 630}, [] {}, ""},
        {"kept by the scene", kDoor, [] { GetGameCursor().CancelReturnTimer(); }, "", true},
        {"noted by the scene", kDoor, [] { GetGameCursor().NoteSceneMessage(); }, ""},
        {"used up", kDoor, [] { GetInventory().RemoveItem("inventory_key"); }, ""},
        {"answered by the scene", kDoor, [] { GetHintWindow().ShowText("Locked."); }, "Locked."},
        {"ignored", kDoor, [] {}, "It doesn't work here..."},
    };
    for (const auto& [what, press, onDoor, remark, staysHeld] : cases) {
        hxCallbackScope door;
        door.Add("DOOR", onDoor);
        // The "used up" case takes the key out of the inventory, so each round puts it in again
        // before attaching it.
        GetInventory().AddItem("Key", "inventory_key");
        GetGameCursor().AttachWidget(Widget("inventory_key").Get(), Carry::InventoryItem, true);
        Player().ClickAt(press);
        Player().Wait(500);
        EXPECT_EQ(GetHintWindow().GetText(), remark) << what;
        EXPECT_EQ(GetGameCursor().GetAttachment() != nullptr, staysHeld) << what;
        // A key that is still held is away from its place, and one that was let go must be back
        // there, used or not.
        EXPECT_EQ(Widget("inventory_key").GetPosition() == kKeyHome, !staysHeld) << what;
    }
}

TEST_F(Cursor, AClearingOfTheScreenTakesTheWidgetOffTheCursor)
{
    hxCallbackScope door;
    // The action lays out the room anew in the middle of the press that the key is being tried
    // with. The key must leave the cursor without a remark and stay in the inventory.
    door.Add("DOOR", [] { ShowFullScreen(TLayoutRef("screen\\room\\layout.xml")); });
    Player().Click("inventory_key");
    Player().Click("door");
    EXPECT_EQ(GetGameCursor().GetAttachment(), nullptr);
    EXPECT_EQ(Widget("inventory_key").GetPosition(), kKeyHome);
    EXPECT_EQ(GetHintWindow().GetText(), "");
    EXPECT_TRUE(GetInventory().HasItem("inventory_key"));
}

TEST_F(Cursor, AHeldPieceIsStillHeldAfterARestart)
{
    Player().Click("piece");
    Player().Restart();
    Player().Wait(500);
    // The widget belongs to the new run, so the attachment is compared by name and not by pointer.
    EXPECT_EQ(GetGameCursor().GetAttachmentName(), "piece");
}

TEST_F(Cursor, LeavingTheWindowPutsAnItemBackAndStopsTheClock)
{
    Player().Click("inventory_key");
    kDoorOpens.Play();
    Player().Platform().GetDesktop().LoseFocus();
    // The door's animation ends within a second once the window has the focus again. That it still
    // plays after two seconds without it shows that the clock stood still, yet the key got home
    // all the same.
    Player().Wait(2000);
    EXPECT_EQ(Widget("inventory_key").GetPosition(), kKeyHome);
    EXPECT_TRUE(kDoorOpens.IsPlaying());

    Player().Platform().GetDesktop().GainFocus();
    Player().Wait(1000);
    EXPECT_FALSE(kDoorOpens.IsPlaying());
}

TEST_F(Cursor, ThePenaltyFreezesThePictureForThreeSeconds)
{
    Player().HoverAt({10, 20});
    GetGameCursor().StartClickPenalty();
    Player().HoverAt({600, 500});
    // The picture keeps its old place at 2800 ms and has caught up at 3100, which puts the end of
    // the freeze around three seconds. The pointer moved in the meantime, and its new place is the
    // one shown.
    Player().Wait(2800);
    EXPECT_EQ(Widget("cursor_arrow").GetPosition(), (hxVec2{10, 20}));
    Player().Wait(300);
    EXPECT_EQ(Widget("cursor_arrow").GetPosition(), (hxVec2{600, 500}));
}

TEST_F(Cursor, EitherThePictureOrTheSystemsPointerShows)
{
    // A reference, so that the later checks see the pointer as it is then.
    const Os::CursorId& pointer = Player().Platform().GetDesktop().cursor;
    GetGameCursor().SetKind(CursorKind::Zoom);
    Player().Wait(50);
    EXPECT_TRUE(Widget("cursor_zoom").IsShown());
    EXPECT_EQ(pointer, Os::CursorId::None);

    GetProfiles().Settings().customCursor = false;
    GetApp().ApplyPlayerSettings();
    Player().Wait(50);
    EXPECT_FALSE(Widget("cursor_zoom").IsShown());
    EXPECT_EQ(pointer, Os::CursorId::Magnifier);

    // A kind outside the known ones falls back to the arrow.
    GetGameCursor().SetKind(CursorKind(-7));
    Player().Wait(50);
    EXPECT_EQ(pointer, Os::CursorId::Arrow);
}

} // namespace
} // namespace Testing
