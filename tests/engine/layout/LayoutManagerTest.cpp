/*
 * Loads, saves, clears and unloads layouts through the layout manager and checks the widgets,
 * their parents, their groups and the scrolling layers. A loaded file gives a group, a list of the
 * widgets it created, under the name of the file; unloading and setting a property on all work
 * through that group. Most tests start from room.xml, whose order of widgets is awkward on
 * purpose, and compare names, since groups keep the order of creation while the list of all
 * widgets comes sorted.
 */
#include "engine/animation/AnimationManager.h"
#include "framework/base/Strings.h"
#include "framework/widgets/Widget.h"
#include "tests/engine/EngineTest.h"

namespace {

using namespace Testing;

constexpr const char* kTrail = "screen\\particles\\tail\\layout.xml";

struct Layout : EngineTest {
    // The key names a parent that comes later, the cup one that comes earlier. The Screen stands
    // last although it has to be made first, and Colour is no property, so it must be passed over.
    Layout()
    {
        WriteLayout("room.xml", R"(
            <Widget class="Bitmap" name="key" parent="table"/>
            <Widget class="Bitmap" name="table"><Left value="10"/><Colour value="ignored"/></Widget>
            <Widget class="Bitmap" name="cup" parent="table"/>
            <Widget class="Screen" name="Screen"><Color value="0xFF102030"/></Widget>)");
    }

    static Texts Names(const hxLayoutGroup* group)
    {
        Texts names;
        // A null group, as for a file that is not loaded, reads as an empty list.
        for (const hxWidget* widget : group ? *group : hxLayoutGroup{})
            names.push_back(widget->GetName());
        return names;
    }
    static Texts Group(const char* file) { return Names(Layouts().GetLayoutWidgets(file)); }
    static Texts All()
    {
        const hxLayoutGroup all = Layouts().GetWidgets();
        return Names(&all);
    }
    // For widgets that exist, as the pointer is not checked.
    static hxWidget& Find(const char* name) { return *Layouts().FindWidget(name); }
};

TEST_F(Layout, TheScreenIsMadeFirstAndAdoptsWidgetsWithoutAnEarlierParent)
{
    // The stage comes with a Screen. It has to go, or the load would update it instead of creating
    // it and leave it out of the group.
    Layouts().DeleteWidget("Screen");
    ASSERT_TRUE(Layouts().LoadLayout("room.xml", true));
    EXPECT_EQ(Group("room.xml"), (Texts{"Screen", "key", "table", "cup"}));
    // The table did not exist yet when the key was made, so the key fell to the Screen and stays
    // there.
    EXPECT_EQ(Find("key").GetParent(), &Screen());
    EXPECT_EQ(Find("cup").GetParent(), &Find("table"));
    EXPECT_EQ(WidgetAt(105, 5), "cup");
    EXPECT_TRUE(Fw::Contains(DebugText(), "LoadLayout(room.xml) took "));
}

TEST_F(Layout, LoadingAgainUpdatesTheWidgetsAndKeepsTheFirstGroup)
{
    // With false the Screen entry of the file is skipped and the colour stays as it was; with
    // true, further down, it is applied.
    Layouts().LoadLayout("room.xml", false);
    EXPECT_EQ(Screen().GetPropertyByName("Color"), "0xff000000");
    Find("table").SetLeft(500);
    Layouts().LoadLayout("room.xml", true);
    EXPECT_EQ(Screen().GetPropertyByName("Color"), "0xff102030");
    EXPECT_EQ(Find("table").GetLeft(), 10);
    // The second load creates nothing, so the group still lists what the first one made. The
    // Screen was there before and is not part of it.
    EXPECT_EQ(Group("room.xml"), (Texts{"key", "table", "cup"}));
    // Group names are case sensitive.
    EXPECT_EQ(Layouts().GetLayoutWidgets("ROOM.xml"), nullptr);
}

TEST_F(Layout, AnUnreadableFileChangesNothingAndAMalformedOneClearsAll)
{
    const auto inLayout = [](const std::string& text) {
        return "<WidgetLayout version='1'>" + text + "</WidgetLayout>";
    };
    // The flag says whether the load clears the widgets. Text that is no sound XML, or has another
    // root, is turned down before anything is touched. Once the root is right, a missing version,
    // class, name or value, or an unknown class, clears all but the Screen.
    const std::pair<std::string, bool> files[] = {
        {"", false},
        {"<WidgetLayout version='1'><Widget class='Bitmap' name='a'></WidgetLayout>", false},
        {"<AnimationContainer version='1'/>", false},
        {"<WidgetLayout/>", true},
        {inLayout("<Widget class='Bitmap' name='a'/><Widget name='b'/>"), true},
        {inLayout("<Widget class='Bitmap'/>"), true},
        {inLayout("<Widget class='Teapot' name='a'/>"), true},
        {inLayout("<Widget class='Bitmap' name='a'><Left/></Widget>"), true},
    };
    for (const auto& [text, clears] : files) {
        // Brings back the widgets that the previous case may have cleared.
        Layouts().LoadLayout("room.xml", true);
        WriteFile("bad.xml", text);
        EXPECT_FALSE(Layouts().LoadLayout("bad.xml", true)) << text;
        EXPECT_EQ(All(), clears ? Texts{"Screen"} : (Texts{"Screen", "cup", "key", "table"})) << text;
    }
}

TEST_F(Layout, MissesAreReportedOnce)
{
    for (int i = 0; i < 2; ++i) {
        Layouts().LoadLayout("nowhere.xml", true);
        Layouts().FindWidget("ghost");
        // The Try form is for widgets that may be absent and reports nothing.
        Layouts().TryFindWidget("optional");
    }
    EXPECT_EQ(DebugText(), "Missing layout: nowhere.xml\nMissing widget: ghost\n");
}

TEST_F(Layout, ADeletedWidgetLeavesItsGroupAndOrphansItsChildren)
{
    Layouts().LoadLayout("room.xml", true);
    Layouts().DeleteWidget("table");
    // The list of deferred deletions is worked off first, so that the checks see the table gone
    // for good.
    app.ProcessSafeDeleteList();
    EXPECT_EQ(Group("room.xml"), (Texts{"key", "cup"}));
    EXPECT_EQ(Find("cup").GetParent(), nullptr);
    // Even on top of the order the cup is not found under the mouse, because without a parent it
    // is no longer part of the Screen.
    Find("cup").SetZOrder(9);
    EXPECT_EQ(WidgetAt(5, 5), "key");

    hxSetPropertyOnAll(Layouts().GetLayoutWidgets("room.xml"), "Layer", "7");
    // There is no such group; the null must be accepted and change nothing.
    hxSetPropertyOnAll(Layouts().GetLayoutWidgets("other.xml"), "Layer", "8");
    EXPECT_EQ(Find("cup").GetLayer(), 7);

    // The key leaves the group but goes on living, so unloading the room removes the cup alone.
    Layouts().RemoveFromLayoutGroups("key");
    EXPECT_EQ(Layouts().GetWidgetLayoutName("key"), "");
    EXPECT_EQ(Layouts().GetWidgetLayoutName("cup"), "room.xml");
    Layouts().UnloadLayout("room.xml");
    EXPECT_EQ(All(), (Texts{"Screen", "key"}));
    EXPECT_EQ(Layouts().GetLayoutWidgets("room.xml"), nullptr);
}

TEST_F(Layout, AWidgetThatACallbackDeletesDuringTheLoadIsNotInTheGroup)
{
    WriteLayout("trap.xml", R"(
        <Widget class="Bitmap" name="victim"/>
        <Widget class="Bitmap" name="trap"><OnMouseEnterCallback value="snap"/><Left value="200"/></Widget>)");
    callbacks.Add("snap", [] { Layouts().DeleteWidget("victim"); });
    // The mouse waits where the trap will be. Setting Left to 200 brings the trap under it, and
    // its callback, set just before, deletes the victim while the file is still being loaded.
    MoveMouse(250, 50);
    Layouts().LoadLayout("trap.xml", true);
    app.ProcessSafeDeleteList();
    EXPECT_EQ(Group("trap.xml"), Texts{"trap"});
}

TEST_F(Layout, ClearingResetsTheLayersAndThenTellsTheGame)
{
    Layouts().LoadLayout("room.xml", true);
    Set(Screen(), {{"Layer0Width", "2000"}});
    Layouts().SetLayerScroll(100);
    Layouts().SetLayerRect(11, {1, 2, 3, 4});
    int told = 0;
    Layouts().SetClearHandler([&] {
        // The handler looks at the state from inside: the widgets must be gone and rectangles and
        // scrolling back at their defaults before the game is told.
        ++told;
        EXPECT_EQ(All(), Texts{"Screen"});
        EXPECT_EQ(Layouts().GetLayerRect(11), (TRect{-168, 0, 1360, 768}));
        EXPECT_EQ(Layouts().GetLayerOffsetX(0), 0);
    });
    Layouts().ClearLayout();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Layouts().GetLayoutWidgets("room.xml"), nullptr);
}

TEST_F(Layout, NarrowerLayersScrollLess)
{
    Restart({.width = 1360});
    Set(Screen(), {{"Layer0Width", "1024"}, {"Layer1Width", "1200"}, {"Layer3Width", "1536"}, {"Layer4Width", "1536"}});
    // Layers 3 and 4 are equally wide, and the first of them counts. The range is its width less
    // the 1024 of the view: 1536 - 1024 = 512.
    EXPECT_EQ(Layouts().GetWidestLayer(), 3);
    EXPECT_EQ(Layouts().GetScrollRange(), 512);
    hxWidget& widget = Add("Bitmap", "w", {{"Layer", "1"}, {"Left", "100"}});

    const auto offsetsAt = [&](float position) {
        Layouts().SetLayerScroll(position);
        return std::tuple(Layouts().GetLayerOffsetX(0), Layouts().GetLayerScreenOffset(3),
                          widget.GetFrameworkWidget()->m_fX);
    };
    // Layer 1 can move by 1200 - 1024 = 176, so halfway through the range it has moved 88, while
    // layer 0 stays put. The widget starts at 100 + 168, where 168 is half of what a 1360 wide
    // window has beyond 1024.
    EXPECT_EQ(offsetsAt(256), std::tuple(0, 256, 268 - 88));
    // Positions outside the range are held at 0 and 512.
    EXPECT_EQ(offsetsAt(-10), std::tuple(0, 0, 268));
    EXPECT_EQ(offsetsAt(9999), std::tuple(0, 512, 268 - 176));

    MoveMouse(170, 30);
    // The mouse is given in view coordinates, so the margin comes off: 170 - 168 = 2.
    EXPECT_EQ(std::pair(hxGetMouseX(), hxGetMouseY()), std::pair(2, 30));
}

TEST_F(Layout, WhatIsSavedLoadsAsTheSame)
{
    Set(Screen(), {{"Scale", "1.5"}});
    // The values are chosen to strain the format: a space in a name, a backslash, quotes, angle
    // brackets, an ampersand, and raw data that is no property.
    hxWidget& frame = Add("Bitmap", "a frame", {{"Image", "a\\b"}, {"Rotate", "12.5"}, {"TileAnimFramesList", "0-3"}});
    Add("TextLabel", "label", {{"Text", "<\"this\" & that>"}}, &frame);
    Add("Particle Source", "sparks", {{"SourceX", "40"}, {"SourceY", "50"}});
    Add("Rope", "rope", {{"SegmentCount", "4"}}).SetRawData(4, "123.5");
    const auto describeAll = [] {
        Texts texts;
        for (hxWidget* widget : Layouts().GetWidgets()) {
            const std::string parent = widget->GetParent() ? widget->GetParent()->GetName() : "";
            texts.push_back(widget->GetName() + " in " + parent + ": " + Describe(*widget) + widget->GetRawData(4));
        }
        return texts;
    };
    const Texts before = describeAll();

    ASSERT_TRUE(Layouts().SaveLayout("saved.xml"));
    EXPECT_FALSE(Layouts().SaveLayout("no such folder\\saved.xml"));
    // A fresh engine, so whatever matches afterwards has come from the file.
    Restart();
    ASSERT_TRUE(Layouts().LoadLayout("saved.xml", true));
    EXPECT_EQ(describeAll(), before);
}

TEST_F(Layout, ParticleCopiesAreNumberedAnimatedAndUnloaded)
{
    // The trail's file does not exist yet, and 0 stands for no copy.
    EXPECT_EQ(Layouts().LoadParticleLayout(), 0);
    WriteLayout(kTrail, R"(
        <Widget class="Screen" name="Screen"><Color value="0"/></Widget>
        <Widget class="Particle Source" name="SCREEN"/>
        <Widget class="Particle Source" name="tail"><SourceR value="9"/></Widget>
        <Widget class="Bitmap" name="backdrop"/>
        <Widget class="Particle Source" name="glow"/>)");
    Layouts().LoadLayout("room.xml", true);
    for (const int number : {1, 2, 3})
        EXPECT_EQ(Layouts().LoadParticleLayout(), number);
    // Particle sources are copied and numbered in their order. The bitmap is passed over and takes
    // no number, and so is the source called SCREEN, since that name is compared without regard to
    // case.
    EXPECT_EQ(Group("PARTICLE_2"), (Texts{"PARTICLE_2_1_tail", "PARTICLE_2_2_glow"}));
    EXPECT_EQ(Find("PARTICLE_2_1_tail").GetPropertyIntByName("SourceR"), 9);

    AnimationContainer& flight = *gAnimationManager->CreateAnimation("flight");
    // Keys go to the widgets of copy 2 alone. Halfway from 0 to 100 they stand at 50, and copy 1
    // stays at 0.
    Layouts().AddParticleLayoutKeys(flight, "SourceX", 2, 0, "0");
    Layouts().AddParticleLayoutKeys(flight, "SourceX", 2, 10, "100");
    flight.SetFrame(5, 0, true);
    EXPECT_EQ(Find("PARTICLE_2_2_glow").GetPropertyIntByName("SourceX"), 50);
    EXPECT_EQ(Find("PARTICLE_1_2_glow").GetPropertyIntByName("SourceX"), 0);

    Layouts().UnloadParticleLayout(2);
    // The four widgets of the room and two each of copies 1 and 3.
    EXPECT_EQ(All().size(), 8u);
    Layouts().UnloadAllParticleLayouts();
    EXPECT_EQ(All(), (Texts{"Screen", "cup", "key", "table"}));

    WriteLayout(kTrail, R"(<Widget name="classless"/>)");
    // A trail without a class is malformed like other layouts, and the failed load clears the room
    // as well.
    EXPECT_EQ(Layouts().LoadParticleLayout(), 0);
    EXPECT_EQ(All(), Texts{"Screen"});
}

} // namespace
