// The engine as the layout editor sees it, through messages.
#include "framework/base/Strings.h"
#include "platform/Files.h"
#include "tests/engine/EngineTest.h"

#include <utility>

namespace {

using namespace Testing;
using enum hxMessageCode;
using Fw::StrFormat;

// An odd size is possible only without padding, since records with int members would otherwise be
// rounded up to a multiple of their alignment.
static_assert(sizeof(hxMouseMessage) == 29 && sizeof(hxRenameMessage) == 524, "The records are packed.");

// What the program tells the editor; nothing for the editor's own commands.
std::string ToText(const hxMessage& message)
{
    // The code alone tells which record follows, so each case must name the matching type in As.
    switch (message.code) {
    case WidgetClass: return StrFormat("class %s", message.As<hxNameMessage>().name);
    case Selected: return StrFormat("selected %s", message.As<hxNameMessage>().name);
    case Deselected: return StrFormat("deselected %s", message.As<hxNameMessage>().name);
    case WidgetCreated: return StrFormat("created (%s)", message.As<hxNameMessage>().name);
    case WidgetDeleted: return "deleted";
    case WidgetRenamed: return "renamed";
    case EditorMouseDown:
    case EditorMouseUp: {
        const auto& m = message.As<hxMouseMessage>();
        return StrFormat("%s %d,%d button %d x%d layout %d,%d", m.code == EditorMouseUp ? "up" : "down", m.screenX,
                         m.screenY, m.button, m.clickCount, m.layoutX, m.layoutY);
    }
    case EditorDrag: {
        const auto& m = message.As<hxDragMessage>();
        return StrFormat("drag by %d,%d to %d,%d", m.dx, m.dy, m.screenX, m.screenY);
    }
    case PropertyDescription: {
        const auto& m = message.As<hxPropertyDescriptionMessage>();
        return StrFormat("%s type %d is %s", m.property, int(m.type), m.value);
    }
    case PropertyChanged: {
        const auto& m = message.As<hxPropertyChangedMessage>();
        return StrFormat("%s.%s type %d %s -> %s flags %d", m.widget, m.property, int(m.type), m.oldValue, m.newValue,
                         m.flags);
    }
    case WidgetReport: {
        const auto& m = message.As<hxWidgetReportMessage>();
        // The three digits are selected, hidden and frozen, so "100" is a selected widget that is
        // neither hidden nor frozen. The topmost widget has no parent name.
        return StrFormat("%s in %s %d%d%d z %d", m.name, m.parentName ? m.parentName : "nothing", m.selected, m.hidden,
                         m.frozen, m.zOrder);
    }
    default: return {};
    }
}

struct Editor : EngineTest {
    Editor()
    {
        // At this width the layout begins 168 pixels from the left edge of the screen, so the box
        // at Left 100 is drawn from 268 on. The screen coordinates in the tests below build on
        // that.
        Restart({.editorMode = true, .width = 1360});
        box = &Add("Bitmap", "box", {{"Left", "100"}, {"Top", "50"}});
        Listen();
    }

    static void Listen()
    {
        heard.clear();
        Layouts().EditorHook() = [](const hxMessage* message, int, const char*) {
            // Commands give an empty text and are dropped, so a test sees only what the program
            // says.
            if (std::string text = ToText(*message); !text.empty())
                heard.push_back(std::move(text));
            // 0 lets the message go on to the widgets; another answer would stop it here.
            return 0;
        };
    }

    static Texts Heard() { return std::exchange(heard, {}); }

    // Gives what the program said meanwhile.
    static Texts Send(const hxMessage& message, int flags = hxSendTo::kNamed, const char* name = "box")
    {
        // Drops what earlier steps caused, so that the result belongs to this message alone.
        heard.clear();
        hxSendMessage(&message, flags, name);
        return Heard();
    }

    // Static, because the hook captures nothing and could not reach a member of the fixture.
    static inline Texts heard;
    hxWidget* box;
};

TEST_F(Editor, TheLibraryIsStartedInEditorModeOnly)
{
    ASSERT_TRUE(Os::CopyFile(TINY_EDITOR, platform.Files().Path("editor.dll")));
    Restart();
    // The library's file is already in place, so 0 shows that it was not started rather than not
    // found.
    EXPECT_EQ(hxBroadcast(UpdateTick), 0);
    Restart({.editorMode = true});
    EXPECT_EQ(hxBroadcast(UpdateTick), 42);
    EXPECT_NE(Layouts().TryFindWidget("made by the editor"), nullptr);
}

TEST_F(Editor, AnAnswerOfTheHookKeepsTheMessageFromTheWidgets)
{
    Layouts().EditorHook() = [](const hxMessage*, int, const char*) { return 3; };
    EXPECT_EQ(hxBroadcast(DeleteWidget), 3);
    // The screen and the box are both still there.
    EXPECT_EQ(Layouts().GetWidgets().size(), 2u);
}

TEST_F(Editor, FlagsChooseTheWidgets)
{
    // The z order is kept in one byte: 258 comes back as 2 in the reports below.
    Add("Bitmap", "another", {{"zOrder", "258"}}, box).SetSelected(hxSelectMode::On);
    const hxMessage report{ReportWidgets};
    EXPECT_EQ(Send(report), Texts{"box in Screen 000 z 1"});
    // Names are compared with case.
    EXPECT_EQ(Send(report, hxSendTo::kNamed, "Box"), Texts{});
    // The selection takes precedence over the name: "box" is named, but the selected widget
    // answers.
    EXPECT_EQ(Send(report, hxSendTo::kSelected | hxSendTo::kNamed), Texts{"another in box 100 z 2"});
    EXPECT_EQ(Send(report, hxSendTo::kAllWidgets),
              (Texts{"Screen in nothing 000 z 0", "another in box 100 z 2", "box in Screen 000 z 1"}));
    // Parentheses make three copies of the text, one for each widget including the screen.
    EXPECT_EQ(Send({DeleteWidget}, hxSendTo::kAllWidgets), Texts(3, "deleted"));
}

TEST_F(Editor, ChangesAreReported)
{
    const auto set = [](const char* property, const char* value, int flags = 0, const char* widget = "box") {
        return Send(hxSetPropertyMessage{{SetProperty}, property, value, flags}, hxSendTo::kNamed, widget);
    };
    // Setting the value it already has is silent, unless flag 1 is given as in the next line.
    EXPECT_EQ(set("Left", "100"), Texts{});
    EXPECT_EQ(set("Left", "100", 1), Texts{"box.Left type 3 100.00000 -> 100.00000 flags 1"});
    EXPECT_EQ(set("Color", "255"), Texts{"box.Color type 2 0xffffffff -> 0x000000ff flags 0"});
    EXPECT_EQ(set("Distortion1x", ".5"), Texts{"box.Distortion1x type 3 0.00000 -> 0.50000 flags 0"});
    EXPECT_EQ(set("PointerX", "3", 1), Texts{});
    box->SetSelected(hxSelectMode::On);
    // The two spaces enclose the old value, which is empty.
    EXPECT_EQ(set("Image", "a"), Texts{"box.Image type 0  -> a flags 4"});
    EXPECT_EQ(set("Layer0Width", "9", 0, "Screen"), Texts{"Screen.Layer0Width type 1 0 -> 9 flags 0"});
    Add("Particle Source", "sparks");
    // A particle source answers to Top but reports its own SourceY, a whole number, so 12.9 is cut
    // to 12.
    EXPECT_EQ(set("Top", "12.9", 0, "sparks"), Texts{"sparks.SourceY type 1 0 -> 12 flags 0"});

    const Texts description = Send({DescribeProperties});
    // The checks below go by position, so a property added or moved in the list changes these
    // numbers.
    ASSERT_EQ(description.size(), 49u);
    EXPECT_EQ(description[1], "Left type 3 is 100.000000");
    // The .5 set above is still there. Descriptions give six decimals where reports of changes
    // give five.
    EXPECT_EQ(description[36], "Distortion1x type 0 is 0.500000");

    // The restart leaves editor mode, so the widget and the hook are set up anew before the same
    // kind of change is tried.
    Restart();
    Add("Bitmap", "box");
    Listen();
    EXPECT_EQ(set("Left", "7", 1), Texts{}) << "outside editor mode";
}

TEST_F(Editor, TheMouseGoesToTheEditorInsteadOfTheGame)
{
    callbacks.Add("game", [] { ADD_FAILURE(); });
    Set(*box, {{"OnClickCallback", "game"}, {"OnMouseUpCallback", "game"}, {"OnMouseDragCallback", "game"}});
    // Discards the reports of the properties just set.
    Heard();
    Press(278, 70, Fw::ClickCode::kLeftDouble);
    MoveMouse(283, 68);
    MoveMouse(284, 68);
    Release(284, 68);
    // Layout x is screen x less 168: 278 gives 110 and 284 gives 116. Each drag counts from the
    // previous position, so 278,70 to 283,68 is 5,-2 and the next is 1,0.
    EXPECT_EQ(Heard(), (Texts{"down 278,70 button 0 x2 layout 110,70", "drag by 5,-2 to 283,68",
                              "drag by 1,0 to 284,68", "up 284,68 button 0 x1 layout 116,68"}));
}

TEST_F(Editor, FrozenAndHiddenWidgetsAreNeitherPickedNorMoved)
{
    const hxMarqueeMessage overlapping{{MarqueeSelect}, 0, 0, 269, 51};
    const hxMoveMessage move{{Move}, 3, -4};
    // The box begins at 268, so a marquee that ends there only touches it; one pixel more catches
    // it.
    EXPECT_EQ(Send(hxMarqueeMessage{{MarqueeSelect}, 0, 0, 268, 51}, hxSendTo::kAllWidgets), Texts{});
    EXPECT_EQ(Send(overlapping, hxSendTo::kAllWidgets), Texts{"box in Screen 000 z 1"});
    Send(move, hxSendTo::kAllWidgets);

    for (const hxMessageCode lock : {SetHidden, SetFrozen}) {
        EXPECT_EQ(Send(hxSelectMessage{{Select}, hxSelectMode::Toggle}), Texts{"selected box"});
        // It is selected already, so nothing changes and nothing is reported.
        EXPECT_EQ(Send(hxSelectMessage{{Select}, hxSelectMode::On}), Texts{});
        // Locking also deselects, which is why the toggle selects the box again in the second
        // round.
        EXPECT_EQ(Send(hxFlagMessage{{lock}, 1}), Texts{"deselected box"});
        EXPECT_EQ(Send(overlapping), Texts{});
        Send(move);
        Send(hxFlagMessage{{lock}, 0});
    }
    // Only the move before the loop counted: 100 + 3 and 50 - 4. The two made under a lock left no
    // trace.
    EXPECT_EQ(box->GetPosition(), (hxVec2{103, 46}));
}

TEST_F(Editor, ASelectedWidgetFlashesAndKeepsItsFrame)
{
    const TRect area{268, 50, 100, 100};
    box->SetSelected(hxSelectMode::On);
    Wait(140);
    // 0xBF is about three quarters of full white; after a further Wait(10) the box is back at full
    // brightness.
    EXPECT_TRUE(Resembles(Draw().At(300, 100), 0xBFBFBF));
    Wait(10);
    EXPECT_TRUE(Resembles(Draw().At(300, 100), Argb::kWhite));

    Send(hxFlagMessage{{SetHidden}, 1});
    EXPECT_EQ(Draw().BoundsOfDrawing(), TRect{});
    // Hiding has deselected the box, so it is selected again. Then the frame is drawn around its
    // area while the inside stays black.
    box->SetSelected(hxSelectMode::On);
    const Frame frame = Draw();
    EXPECT_EQ(frame.BoundsOf(Argb::kMagenta), area);
    EXPECT_TRUE(Resembles(frame.At(300, 100), Argb::kBlack));
}

TEST_F(Editor, ASelectedWidgetShowsItsRecordedPath)
{
    Send(hxFlagMessage{{SetRecording}, 1});
    Send(hxSetFrameMessage{{SetFrame}, 2, 0, 0});
    box->MoveTo({500, 450});
    box->SetSelected(hxSelectMode::On);
    // The path leads from Left 100 to 500, which is 400 across; the drawing itself adds the few
    // pixels more.
    EXPECT_EQ(Draw().BoundsOf(Argb::kGreen).width, 403);
    Send(hxPathDisplayMessage{{SetPathDisplay}, 0, 0, 1000});
    EXPECT_EQ(Draw().BoundsOf(Argb::kGreen), TRect{});
}

TEST_F(Editor, CreatingAndRenamingNeverTakeAnotherWidgetsName)
{
    // The report carries no name yet, hence the empty parentheses.
    EXPECT_EQ(Send(hxCreateWidgetMessage{{CreateWidget}, "Rope", "rope"}), Texts{"created ()"});
    EXPECT_EQ(Send(hxCreateWidgetMessage{{CreateWidget}, "Rope", "box"}), Texts{});
    // There is no such class, so no "pot" exists for the renaming below either.
    EXPECT_EQ(Send(hxCreateWidgetMessage{{CreateWidget}, "Teapot", "pot"}), Texts{});
    EXPECT_EQ(Send(hxRenameMessage{{RenameWidget}, "box", "rope"}), Texts{});
    EXPECT_EQ(Send(hxRenameMessage{{RenameWidget}, "pot", "kettle"}), Texts{});
    EXPECT_EQ(Send(hxRenameMessage{{RenameWidget}, "box", "crate"}), Texts{"renamed"});
    EXPECT_EQ(Layouts().TryFindWidget("crate"), box);
    EXPECT_EQ(box->GetName(), "crate");
    // The screen, the crate and the rope: the refused commands left no widget behind.
    EXPECT_EQ(Layouts().GetWidgets().size(), 3u);

    const Texts classes = Send({ListWidgetClasses});
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes.front(), "class Bitmap");
    EXPECT_EQ(classes.back(), "class TextLabel");
}

TEST_F(Editor, SavesClearsLoadsAndScrolls)
{
    // Clearing from the editor must not call the game's handler.
    Layouts().SetClearHandler([] { ADD_FAILURE() << "the game is not running"; });
    Set(Screen(), {{"Layer0Width", "1424"}});
    // Gives the box a state that the saved file has to bring back, seen as the last digit of 001
    // below.
    Send(hxFlagMessage{{SetFrozen}, 1});
    Send(hxPathMessage{{SaveLayout}, "work.xml"});
    // This ends the widget that `box` points to, so from here on the test goes by name only.
    EXPECT_EQ(Send({ClearLayout}), Texts{"deleted"});
    EXPECT_EQ(Send(hxPathMessage{{LoadLayout}, "work.xml"}).at(0), "created (work.xml)");
    EXPECT_EQ(Send({ReportWidgets}), Texts{"box in Screen 001 z 1"});
    Send(hxScrollMessage{{ScrollLayers}, 0.25f});
    // The layer is 400 wider than the 1024 of the layout. A quarter of that is 100, which takes
    // the box from 268 to 168.
    EXPECT_EQ(Draw().BoundsOfDrawing(), (TRect{168, 50, 100, 100}));
}

TEST_F(Editor, ANewImageResizesTheWidgetOnlyForTheAuthor)
{
    WriteImage("strip.png", 256, 64, {Argb::kRed});
    hxWidget& sparks = Add("Particle Source", "sparks", {{"Image", "strip"}});
    box->SetImage("strip");
    // Sets both widgets and returns their sizes. The calls build on each other, so the silent one
    // must come first.
    const auto sizes = [&](const char* frameCount, int flags) {
        box->SetPropertyByName("TileAnimFramesCount", frameCount, flags);
        sparks.SetPropertyByName("TileAnimFramesCount", frameCount, flags);
        return std::tuple(box->GetWidth(), box->GetHeight(), sparks.GetPropertyIntByName("size_min"),
                          sparks.GetPropertyIntByName("size_max"));
    };
    EXPECT_EQ(sizes("4", 0), std::tuple(100, 100, 0, 0));
    // Four frames side by side: 256 / 4 is 64 wide, at the full height of 64.
    EXPECT_EQ(sizes("4", hxPropertyFlag::kByAuthor), std::tuple(64, 64, 64, 256));
    // A negative count stacks the frames: the full width of 256, and 64 / 4 is 16 high.
    EXPECT_EQ(sizes("-4", hxPropertyFlag::kByAuthor), std::tuple(256, 16, 256, 64));
}

TEST_F(Editor, TheNearestCornerOfABitmapIsDragged)
{
    // Takes offsets from the upper left corner of the box and turns them into screen coordinates.
    const auto dragTo = [](int x, int y) { return Send(hxPointMessage{{DragCorner}, 268 + x, 50 + y}); };
    // Thirty pixels from the nearest corner, nothing is caught.
    EXPECT_EQ(dragTo(30, 0), Texts{});
    // Distortion is a share of the size: 10 of 100 gives 0.1. The -5 lies outside the box, so x
    // stays 0 and is not reported.
    EXPECT_EQ(dragTo(-5, 10), Texts{"box.Distortion1y type 3 0.00000 -> 0.10000 flags 0"});
    // The corner at 100,100 moves inwards by 20 and 5, which gives 0.2 and 0.05.
    EXPECT_EQ(dragTo(80, 95), (Texts{"box.Distortion3x type 3 0.00000 -> 0.20000 flags 0",
                                     "box.Distortion3y type 3 0.00000 -> 0.05000 flags 0"}));
}

TEST_F(Editor, PointsThatCannotBeSeenAreMarked)
{
    WriteImage("dark.png", 4, 4, {Argb::kBlack});
    Set(*box, {{"Image", "dark"}, {"PointerX", "10"}, {"PointerY", "20"}, {"RotateX", "30"}});
    Add("Particle Source", "sparks", {{"Image", "dark"}, {"SourceX", "500"}, {"SourceY", "600"}});
    Frame frame = Draw();
    // The mark is centred on 278,70, which is the box's corner at 268,50 plus the pointer's 10,20.
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kGreen), {273, 65, 11, 11}, 1));
    // The rotation point counts from the middle of the box: 268 + 50 + 30 is 348, and 50 + 50 is
    // 100.
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kYellow), {343, 95, 11, 11}, 1));
    // The source at 500,600 is centred on 668,600 on the screen.
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kWhite), {648, 580, 41, 41}, 1));

    Layouts().ClearLayout();
    Add("Rope", "rope", {{"Color", "0xFF0000FF"}});
    frame = Draw();
    // The end marks lie outside the rope: red stops at 368, where the blue line starts, and green
    // begins at 968, where it ends.
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kRed), {348, 380, 21, 41}, 1));
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kGreen), {968, 380, 21, 41}, 1));
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kBlue), {368, 400, 601, 1}, 1));
}

} // namespace
