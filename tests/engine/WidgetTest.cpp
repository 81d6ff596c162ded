// What all widget classes have in common.
#include "framework/widgets/Widget.h"
#include "engine/hxInit.h"
#include "tests/engine/EngineTest.h"

namespace {

using namespace Testing;
using Widgets = EngineTest;

// The names, their order and the text forms are those of the layout files.
TEST_F(Widgets, NewWidgetsHaveTheseProperties)
{
    // The start that Particle Source and Rope share; `box` is that of Bitmap and TextLabel. Both
    // end in a space because Describe puts one between properties and none at the end.
    const std::string effect =
        "Top=0.000000 Left=-168.000000 Width=10000 Height=768 zOrder=1 Image= AdditiveBlending=0 ";
    const std::string box = "Top=0.000000 Left=0.000000 Width=100 Height=100 zOrder=1 Color=0xffffffff ";
    EXPECT_EQ(Describe(Screen()),
              "Color=0xff000000 OverlayColor=0x00000000 Layer0Width=0 Layer1Width=0 Layer2Width=0 Layer3Width=0 "
              "Layer4Width=0 Layer5Width=0 Layer6Width=0 Layer7Width=0 Layer8Width=0 Layer9Width=0 "
              "ScalePointX=0.000000 ScalePointY=0.000000 Scale=1.000000");
    EXPECT_EQ(Describe(Add("Bitmap", "bitmap")),
              box
                  + "Image= HoverImage= MaskImage= OnClickCallback= IgnoreMouseClicks=0 AdditiveBlending=0 Visible=1 "
                    "OnMouseEnterCallback= OnMouseLeaveCallback= Rotate=0.00000 Scale=1.00000 TileAnimFramesCount=1 "
                    "TileAnimFrameIndex=0.00000 TileAnimFramesList= HoverAnimation= HoverAnimationStartFrame=0 "
                    "HoverAnimationEndFrame=0 GenerateTileFrames=0 LangDependent=0 Layer=0 OnMouseDragCallback= "
                    "OnMouseMoveCallback= OnMouseUpCallback= OffsetTop=0.000000 OffsetLeft=0.000000 PointerX=0.000000 "
                    "PointerY=0.000000 AnimScale=1.000000 AnimColor=0xffffffff NoClipping=0 Distortion1x=0.000000 "
                    "Distortion1y=0.000000 Distortion2x=0.000000 Distortion2y=0.000000 Distortion3x=0.000000 "
                    "Distortion3y=0.000000 Distortion4x=0.000000 Distortion4y=0.000000 ChromaKeyColor=0x00ff00ff "
                    "ChromaKeyThreshold=0.500000 ChromaKeyAlphaAdjust=1.000000 RotateX=0.000000 RotateY=0.000000");
    EXPECT_EQ(
        Describe(Add("TextLabel", "label")),
        box
            + "FontName= OnClickCallback= IgnoreMouseClicks=0 Text= FontScale=1.00000 Justification=-1 "
              "StrikeOut=0 Visible=1 Teletype=1.00000 ScaleOnMouseOver=0 Wrapping=0 Layer=0 OffsetTop=0.000000 "
              "OffsetLeft=0.000000 Border=0 FitBox=0 MouseOverColor=0x00ffffff VJustification=-1 AnimScale=1.000000 "
              "AnimColor=0xffffffff");
    EXPECT_EQ(
        Describe(Add("Particle Source", "sparks")),
        effect
            + "TileAnimFramesCount=1 TileAnimFrameIndex=0.00000 TileAnimFramesList= GenerateTileFrames=0 "
              "Color000=0xffffffff Color033=0xffffffff Color066=0xffffffff Color100=0xffffffff velocity_min=0.000000 "
              "velocity_max=0.000000 angle_min=0 angle_max=0 size_min=0 size_middle=0 size_max=0 accel_min=0.000000 "
              "accel_max=0.000000 gravity=0.000000 t_min=0.000000 t_max=1.000000 angular_min=0.000000 "
              "angular_max=0.000000 SourceX=0 SourceY=0 SourceR=0 ParticleCount=100 ParticleBirthSpeed=10.000000 "
              "Linked=0 Visible=1 Layer=0 SourceInsideR=0 gravity_angle=0.000000 OffsetTop=0.000000 "
              "OffsetLeft=0.000000 RandomStart=0.000000 Opaque=0.000000 Continious=0 AnimScale=1.000000 "
              "AnimColor=0xffffffff FillScreen=0");
    EXPECT_EQ(Describe(Add("Rope", "rope")),
              effect
                  + "Color=0xffffffff SourceX=200 SourceY=400 TargetX=800 TargetY=400 SegmentCount=30 "
                    "WorldG=0.000000 FrictionK=30.000000 StopD=3.000000 Mass=3.000000 Visible=1 Layer=0 "
                    "SourceAttachedToWidget= TargetAttachedToWidget= OffsetTop=0.000000 OffsetLeft=0.000000 "
                    "AnimScale=1.000000 AnimColor=0xffffffff");
}

// Writes each value as text and reads it back, which shows how a property parses, limits and
// formats it. Names are matched by case, so writing "image" changes nothing and reads back empty.
TEST_F(Widgets, ValuesTravelAsText)
{
    const std::string longText(5000, 'x');
    const struct {
        const char* className;
        const char* property;
        // Whole numbers take C prefixes: "010" is octal 8, "0x10" is 16, and "08" stops at the 8
        // and gives 0. Continious reads the same "08" as 1. Too large a number ends at the int
        // limit, and Width goes no lower than -1000000. Some properties drop the fraction, as
        // OffsetTop does with 2.7, while RandomStart keeps 2.5. Opaque is held between 0 and 1.
        // Rope and Particle Source keep their own Width and Height whatever is written.
        std::string written, read;
    } cases[] = {
        {"Bitmap", "Width", "010", "8"},
        {"Bitmap", "Width", "0x10", "16"},
        {"Bitmap", "Width", "08", "0"},
        {"Bitmap", "zOrder", "99999999999", "2147483647"},
        {"Bitmap", "Width", "-2147483648", "-1000000"},
        {"Bitmap", "Left", "wide", "0.000000"},
        {"Bitmap", "Color", "255", "0x000000ff"},
        {"Bitmap", "Color", "-1", "0xffffffff"},
        {"Bitmap", "Visible", "7", "1"},
        {"Bitmap", "Image", longText, longText},
        {"Bitmap", "image", "door", ""},
        {"Screen", "Layer3Width", "1536.5", "1536"},
        {"TextLabel", "OffsetTop", "2.7", "2.000000"},
        {"TextLabel", "OffsetLeft", "0x10", "16.000000"},
        {"Rope", "OffsetTop", "12.7", "12.000000"},
        {"Rope", "Width", "50", "10000"},
        {"Particle Source", "Height", "50", "768"},
        {"Particle Source", "angle_min", "45", "45"},
        {"Particle Source", "angle_max", "-90", "-90"},
        {"Particle Source", "angle_min", "1", "0"},
        {"Particle Source", "Opaque", "1.5", "1.000000"},
        {"Particle Source", "Opaque", "-2", "0.000000"},
        {"Particle Source", "Continious", "08", "1"},
        {"Particle Source", "RandomStart", "2.5", "2.500000"},
    };
    for (const auto& [className, property, written, read] : cases) {
        hxWidget& widget = Add(className, className);
        widget.SetPropertyByName(property, written);
        EXPECT_EQ(widget.GetPropertyByName(property), read) << className << ' ' << property;
    }

    hxWidget& bitmap = Add("Bitmap", "typed");
    // The float passes through text with six significant digits, so 1234.5678 arrives as 1234.57.
    // Reading it as an int then drops the fraction.
    bitmap.SetPropertyFloatByName("Left", 1234.5678f);
    EXPECT_EQ(bitmap.GetLeft(), 1234.57f);
    EXPECT_EQ(bitmap.GetPropertyIntByName("Left"), 1234);
    bitmap.SetTint({1, 2, 3, 4});
    // A colour's text begins with 0x, and the int getter makes 0 of it. Only the colour getter
    // gives the value back.
    EXPECT_EQ(bitmap.GetPropertyIntByName("Color"), 0);
    EXPECT_EQ(bitmap.GetPropertyColorByName("Color"), Color(1, 2, 3, 4));
}

// The zoom moves a widget's centre and leaves the size to the returned scale. The box of 100 by 50
// has its centre at (350, 225). Doubling the distance from (512, 384) puts it at (188, 66), and
// taking off half the unscaled size gives (138, 41).
TEST_F(Widgets, OnlyLayerZeroFollowsTheZoom)
{
    Set(Screen(), {{"ScalePointX", "512"}, {"ScalePointY", "384"}, {"Scale", "2"}});
    hxWidget& widget = Add("Bitmap", "w", {{"Left", "300"}, {"Top", "200"}, {"Height", "50"}});
    const auto place = [&] {
        const auto [x, y, scale] = widget.GetScaledPosition();
        return std::tuple(x, y, scale);
    };
    EXPECT_EQ(place(), std::tuple(138, 41, 2));
    // Off layer 0 the zoom no longer counts, and the place is just Left plus OffsetLeft: 300 + 5.
    Set(widget, {{"Layer", "1"}, {"OffsetLeft", "5"}});
    EXPECT_EQ(place(), std::tuple(305, 200, 1));
}

// At 1360 the game area starts at column 168. The widget spans 100 to 200 both ways, and the layer
// leaves x 120 to 200 and y 130 to 150 of it. On the screen that is 288, 130 with a size of 80 by
// 20.
TEST_F(Widgets, ALayerClipsInGameCoordinatesOnAWideScreen)
{
    Restart({.width = 1360});
    hxWidget& widget = Add("Bitmap", "w", {{"Left", "100"}, {"Top", "100"}, {"Layer", "10"}});
    Layouts().SetLayerRect(10, {120, 130, 500, 20});
    EXPECT_EQ(Draw().BoundsOfDrawing(), (TRect{288, 130, 80, 20}));
    // Layer numbers without a rectangle do not clip: the whole widget shows, at 100 + 168 = 268.
    for (const int unknown : {13, -1}) {
        widget.SetLayer(unknown);
        EXPECT_EQ(Draw().BoundsOfDrawing(), (TRect{268, 100, 100, 100}));
    }
}

// Left and Width set on the Screen do not change what it covers, margins included.
TEST_F(Widgets, TheScreenStaysPutAndItsOverlayCoversAll)
{
    Restart({.width = 1280});
    // The high zOrder shows that the overlay is drawn over every widget, not sorted among them. At
    // 1280 the margin is 128, so the white widget lies under (130, 2).
    Add("Bitmap", "w", {{"zOrder", "1000"}});
    Screen().SetLeft(50);
    Screen().SetWidth(50);
    Set(Screen(), {{"Color", "0xFFFF0000"}, {"OverlayColor", "0x80000000"}});
    const Frame frame = Draw();
    // Black at alpha 0x80 leaves 127 of 255, so white becomes 0x7F7F7F and the red background
    // 0x7F0000.
    EXPECT_TRUE(Resembles(frame.At(130, 2), 0x7F7F7F));
    EXPECT_EQ(frame.BoundsOf(0x7F0000), (TRect{0, 0, 1280, 768}));
}

TEST_F(Widgets, SettingTheZOrderRaisesAWidgetAmongItsEqualsAndReleasesIt)
{
    int releases = 0;
    callbacks.Add("up", [&] { ++releases; });
    hxWidget& lower = Add("Bitmap", "lower", {{"OnMouseUpCallback", "up"}});
    hxWidget& upper = Add("Bitmap", "upper");
    EXPECT_EQ(WidgetAt(5, 5), "upper");
    // Both widgets start with zOrder 1, where the later one is on top. Setting the same value
    // again is not a no-op: it puts the widget above its equals.
    lower.SetZOrder(1);
    EXPECT_EQ(WidgetAt(5, 5), "lower");
    Press(5, 5);
    // Changing the order of a pressed widget ends the press, so its mouse-up callback runs once
    // although the button is still down.
    lower.SetZOrder(0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(WidgetAt(5, 5), "upper");
    // A widget that is not clickable lets the mouse through to the one below, and so does a hidden
    // one.
    upper.SetClickable(false);
    EXPECT_EQ(WidgetAt(5, 5), "lower");
    lower.Hide();
    EXPECT_EQ(WidgetAt(5, 5), "Screen");
}

// Clearing the layout takes the sender out of the tree at once, but the object must last until its
// handler returns. The long name does not fit the short-string buffer of the usual standard
// libraries, so its text has storage of its own that must survive too.
TEST_F(Widgets, AHandlerMayClearTheLayoutAndStillUseItsSender)
{
    std::string name;
    callbacks.Add("go", [&](hxWidget& sender) {
        Layouts().ClearLayout();
        // Setting the order of a removed widget must not put it back, which the last check
        // confirms.
        sender.SetZOrder(5);
        name = sender.GetName();
    });
    Add("Bitmap", "target_with_a_rather_long_name", {{"OnClickCallback", "go"}}, &Add("Bitmap", "a parent"));
    Click(5, 5);
    EXPECT_EQ(name, "target_with_a_rather_long_name");
    EXPECT_EQ(WidgetAt(5, 5), "Screen");
}

TEST_F(Widgets, ALeaveHandlerMayDeleteTheWidgetThatIsLeaving)
{
    callbacks.Add("leave", [&](hxWidget& sender) {
        // During the leave callback the widget can still be found by name; it goes only when the
        // handler clears the layout.
        EXPECT_EQ(Layouts().TryFindWidget("w"), &sender);
        Layouts().ClearLayout();
    });
    // Deleting a widget and changing its zOrder both make it leave while the mouse is over it, and
    // both must cope with a handler that has already removed it.
    const std::function<void(hxWidget&)> ways[] = {[](hxWidget&) { Layouts().DeleteWidget("w"); },
                                                   [](hxWidget& widget) { widget.SetZOrder(2); }};
    for (const auto& leaveTheTree : ways) {
        hxWidget& widget = Add("Bitmap", "w", {{"OnMouseLeaveCallback", "leave"}});
        MoveMouse(5, 5);
        leaveTheTree(widget);
        EXPECT_EQ(WidgetAt(5, 5), "Screen");
        // Removed widgets wait in this list until it is processed. Afterwards one widget is left,
        // the Screen, so neither way has put "w" back.
        app.ProcessSafeDeleteList();
        EXPECT_EQ(Layouts().GetWidgets().size(), 1u);
    }
}

TEST_F(Widgets, ShuttingDownRunsNoCallback)
{
    callbacks.Add("late", [] { ADD_FAILURE(); });
    Add("Bitmap", "w", {{"OnMouseLeaveCallback", "late"}, {"OnMouseUpCallback", "late"}});
    // With the mouse over the widget and the button down, both a leave and a release are
    // outstanding when the engine stops. Neither may reach its callback.
    Press(5, 5);
    hxShutdown();
    // From here on Layouts() must not be called, as it dereferences this pointer. A broadcast
    // still works and returns 0.
    EXPECT_EQ(gHxLayoutManager, nullptr);
    EXPECT_EQ(WidgetAt(5, 5), "");
    EXPECT_EQ(hxBroadcast(hxMessageCode::UpdateTick), 0);
}

} // namespace
