/*
 * Builds small widget trees under one manager and checks how it orders, updates, draws and
 * hit-tests them. Probes write to a shared log when the manager calls them, and the tests compare
 * the lines in order, so a call too many fails as well as a missing one. A reaction hung on a
 * probe can change the tree in the middle of such a walk. Within a test, each step starts from the
 * state the one before it left.
 */
#include "tests/framework/widgets/WidgetStage.h"

namespace Testing {
namespace {

using namespace Fw;

class WidgetTree : public WidgetStage {
protected:
    std::string Order() const
    {
        std::string names;
        for (const Widget* child : m_Manager.GetChildren())
            names += child->GetName();
        return names;
    }
    Lines Updated()
    {
        m_Log.clear();
        m_Manager.UpdateFrame();
        return Taken();
    }
};

constexpr TRect kBox{0, 0, 100, 100};

TEST_F(WidgetTree, ChildrenMoveOnlyAmongThoseOfTheirZOrder)
{
    Probe top(m_Log, "T"), bottom(m_Log, "_"), stranger(m_Log, "?");
    top.m_iZOrder = 5;
    bottom.m_iZOrder = -5;
    m_Manager.AddWidget(top);
    Probe &a = AddProbe("a", kBox), &b = AddProbe("b", kBox), &c = AddProbe("c", kBox);
    m_Manager.AddWidget(bottom);
    m_Manager.AddWidget(a);
    EXPECT_EQ(Order(), "_abcT");

    m_Manager.BringToBack(c);
    EXPECT_EQ(Order(), "_cabT");
    m_Manager.BringToFront(a);
    EXPECT_EQ(Order(), "_cbaT");
    m_Manager.PutBehind(a, b);
    EXPECT_EQ(Order(), "_cabT");
    m_Manager.PutInfront(c, a);
    EXPECT_EQ(Order(), "_acbT");
    // This neighbour has order -5 and b has 0, so b cannot go below it and stops at the lowest
    // place among a, b and c.
    m_Manager.PutBehind(b, bottom);
    EXPECT_EQ(Order(), "_bacT");
    // With a neighbour that is no child, b lands at the front of its own order. Bringing the
    // stranger itself forward changes nothing.
    m_Manager.PutBehind(b, stranger);
    m_Manager.BringToFront(stranger);
    EXPECT_EQ(Order(), "_acbT");

    Probe& inner = AddProbe("inner", kBox, &a);
    // A parent counts as below its own child. Against c, the child is judged by its parent a,
    // which stands before c.
    EXPECT_TRUE(m_Manager.IsBelow(&a, &inner));
    EXPECT_TRUE(m_Manager.IsBelow(&inner, &c));
    EXPECT_FALSE(m_Manager.IsBelow(&c, &inner));
    EXPECT_FALSE(m_Manager.IsBelow(&stranger, nullptr));
}

TEST_F(WidgetTree, TheManagerReachesAndLeavesAWholeSubtree)
{
    // The subtree is complete before the manager knows its root, so the single Place has to reach
    // all three levels.
    Probe outer(m_Log, "outer");
    Probe& middle = AddProbe("middle", {10, 10, 50, 50}, &outer);
    Probe& inner = AddProbe("inner", {5, 5, 20, 20}, &middle);
    EXPECT_EQ(inner.GetManager(), nullptr);

    Place(outer, {100, 200, 100, 100});
    EXPECT_EQ(inner.GetManager(), &m_Manager);
    EXPECT_EQ(inner.GetAbsPos(), (TPoint{115, 215}));
    m_Manager.SysColorChangedAll();
    EXPECT_EQ(Taken(), (Lines{"outer colours", "middle colours", "inner colours"}));

    m_Manager.RemoveWidget(outer);
    EXPECT_EQ(inner.GetManager(), nullptr);
    EXPECT_TRUE(middle.HasWidget(inner));
}

TEST_F(WidgetTree, ADeletedWidgetLeavesNoPointerBehind)
{
    auto* parent = new Widget;
    Place(*parent, kBox);
    parent->AddWidget(*new Widget);
    m_Manager.RemoveAllWidgets(true, true); // the sanitizer reports a leak otherwise

    auto pressed = std::make_unique<Widget>();
    pressed->m_bWantsFocus = true;
    Place(*pressed, kBox);
    Probe& child = AddProbe("child", {50, 50, 10, 10}, pressed.get());
    // The press misses the child and lands on pressed, which the manager then holds as the widget
    // under the mouse, the last one pressed and the focused one. Deleting it must clear all three,
    // its place in the list and the child's link to it.
    m_Manager.MouseDown(5, 5, ClickCode::kLeft);
    pressed.reset();
    EXPECT_EQ(Order(), "");
    EXPECT_EQ(child.GetContainer(), nullptr);
    EXPECT_FALSE(m_Manager.GetOverWidget() || m_Manager.GetLastDownWidget() || m_Manager.GetFocusWidget());
}

TEST_F(WidgetTree, TheUpdateWalkSurvivesChangesToTheList)
{
    Probe &a = AddProbe("a", kBox), &b = AddProbe("b", kBox), &c = AddProbe("c", kBox);
    AddProbe("d", kBox);

    // This moves a to the end of the list during its own turn, yet the walk must not reach it
    // again. The order b, c, d, a stays for the next frame.
    a.m_Reactions["update"] = [&] { m_Manager.BringToFront(a); };
    EXPECT_EQ(Updated(), (Lines{"a update", "b update", "c update", "d update"}));

    b.m_Reactions["update"] = [&] {
        m_Manager.RemoveWidget(b);
        m_Manager.RemoveWidget(c);
    };
    EXPECT_EQ(Updated(), (Lines{"b update", "d update", "a update"}));
}

TEST_F(WidgetTree, AnUpdateMayRunTheLoopItself)
{
    Probe& a = AddProbe("a", kBox);
    AddProbe("b", kBox);
    bool isNested = false;
    // The first call starts a frame inside the frame, where a is called again and removes itself.
    // Although two walks are under way, b may be updated only once.
    a.m_Reactions["update"] = [&] {
        if (std::exchange(isNested, true))
            m_Manager.RemoveWidget(a);
        else
            m_Manager.UpdateFrame();
    };
    EXPECT_EQ(Updated(), (Lines{"a update", "a update", "b update"}));
}

TEST_F(WidgetTree, FlagModifiersCoverASubtreeAndNoSibling)
{
    Probe& still = AddProbe("still", kBox);
    still.m_FlagModifier.remove = WidgetFlag::kUpdate | WidgetFlag::kDraw | WidgetFlag::kMouse;
    AddProbe("inherits", kBox, &still);
    // The added flag makes this one dirty without any change to it, so both calls of DrawDirty
    // draw it.
    AddProbe("restless", {200, 0, 10, 10}).m_FlagModifier.add = WidgetFlag::kMarkDirty;

    EXPECT_EQ(DrawDirty(), Lines{"restless draw"});
    EXPECT_FALSE(m_Manager.UpdateFrameF(0.5f));
    EXPECT_TRUE(m_Manager.UpdateFrame());
    EXPECT_EQ(Taken(), (Lines{"restless updateF 0.5", "restless update"}));
    EXPECT_EQ(DrawDirty(), Lines{"restless draw"});
    EXPECT_EQ(m_Manager.GetWidgetAt(5, 5), nullptr);

    m_Manager.m_LostFocusModifier.remove = WidgetFlag::kUpdate;
    m_Manager.LostFocus();
    EXPECT_EQ(Updated(), Lines{});
}

TEST_F(WidgetTree, OnlyWhatAChangeTouchesIsRedrawn)
{
    AddProbe("ground", {0, 0, 800, 600});
    Probe& floor = AddProbe("floor", {0, 0, 400, 400});
    Probe& item = AddProbe("item", {50, 50, 100, 100});
    Probe& part = AddProbe("part", {0, 0, 10, 10}, &item);
    AddProbe("cover", {140, 140, 50, 50});
    AddProbe("far", {500, 500, 50, 50});
    DrawDirty();
    EXPECT_FALSE(m_Manager.DrawScreen());

    // A dirty part redraws its whole top-level widget. That is why cover follows: it overlaps item
    // from 140 to 150 but does not touch part, which ends at 60.
    part.MarkDirty();
    EXPECT_EQ(DrawDirty(), (Lines{"item draw", "part draw", "cover draw"}));

    item.m_bTranslucent = true;
    part.MarkDirty();
    EXPECT_EQ(DrawDirty(), (Lines{"floor draw", "item draw", "part draw", "cover draw"}));

    item.m_bTranslucent = false;
    // Now that floor lets things show through, the redraw reaches down to ground, and whatever
    // lies on ground has to be painted again, even far.
    floor.m_bHasTransparencies = true;
    item.SetVisible(false);
    EXPECT_EQ(DrawDirty(), (Lines{"ground draw", "floor draw", "cover draw", "far draw"}));

    item.SetVisible(true);
    EXPECT_EQ(DrawDirty(), (Lines{"item draw", "part draw", "cover draw"}));

    part.SetVisible(false);
    DrawDirty();
    part.SetVisible(true);
    EXPECT_EQ(DrawDirty(), (Lines{"item draw", "part draw", "cover draw"}));
}

TEST_F(WidgetTree, AMoveRedrawsTheNeighboursOfBothPlaces)
{
    AddProbe("uncovered", kBox);
    Probe& mover = AddProbe("mover", {10, 10, 20, 20});
    AddProbe("roof", {300, 300, 100, 100});
    AddProbe("touching", {330, 280, 20, 20});
    DrawDirty();

    mover.Move(10, 10);
    EXPECT_EQ(DrawDirty(), Lines{});
    // The mover's right edge is 310 + 20 = 330, exactly where touching begins. Edges are
    // exclusive, so the two do not overlap.
    mover.Move(310, 290);
    EXPECT_EQ(DrawDirty(), (Lines{"uncovered draw", "mover draw", "roof draw"}));
}

TEST_F(WidgetTree, DrawingTranslatesAndClipsWithTheScreenScale)
{
    struct Shifted : Probe {
        using Probe::Probe;
        ScaledPosition GetScaledPosition() const override { return {m_fX + 7, m_fY, 1}; }
    } child(m_Log, "child");
    m_Manager.Resize({20, 0, 800, 600}, m_Screen.GetRect());
    Probe& parent = AddProbe("parent", {120, 100, 200, 100});
    Place(child, {150, 10, 100, 20}, &parent);

    DrawEverything();
    EXPECT_EQ(Describe(parent.m_LastState.m_ClipRect), "100,100 200x100");
    // The logical area starts at x 20, which puts the parent at 100. The child then starts at 100
    // + 150 + 7 = 257, and only 43 of its 100 pixels fit before the parent's right edge at 300.
    EXPECT_EQ(Describe(child.m_LastState.m_ClipRect), "257,110 43x20");
    EXPECT_TRUE(child.m_LastState.m_bFastStretch && !child.m_LastState.m_bLinearBlend);

    m_fScale = 1.5f;
    m_bIs3D = true;
    child.m_bClip = false;
    DrawEverything();
    // Without clipping of its own the child keeps the parent's rectangle: 200x100 at 100,100
    // becomes 300x150 at 50,75, with its middle still at 200,150.
    EXPECT_EQ(Describe(child.m_LastState.m_ClipRect), "50,75 300x150");
    EXPECT_TRUE(!child.m_LastState.m_bFastStretch && child.m_LastState.m_bLinearBlend);
}

TEST_F(WidgetTree, OverlaysAreDrawnByPriorityAmongTheWidgets)
{
    const auto add = [&](const char* name, int overlayPriority) -> Probe& {
        Probe& probe = AddProbe(name, {30, 40, 10, 10});
        probe.m_Reactions["draw"] = [&probe, overlayPriority] { probe.DeferOverlay(overlayPriority); };
        return probe;
    };
    Probe& a = add("a", 255);
    add("b", 1);
    add("c", 0);
    add("d", 0);
    AddProbe("dialog", kBox).m_iPriority = 1;
    a.m_Reactions["overlay"] = [&] { EXPECT_EQ(m_Screen.m_iLockCount, 1); };

    // An overlay waits for the widgets up to its own priority: those with 0 come before the dialog
    // with 1, b with 1 comes after it, and a with 255 is last. Equal priorities keep the order in
    // which they were deferred.
    EXPECT_EQ(DrawDirty(), (Lines{"a draw", "b draw", "c draw", "d draw", "c overlay", "d overlay", "dialog draw",
                                  "b overlay", "a overlay"}));
    EXPECT_EQ(a.m_LastState.m_fTranslationY, 40);
    EXPECT_EQ(a.m_LastState.m_ClipRect, m_Screen.GetRect());
    EXPECT_EQ(m_Screen.m_iLockCount, 0);
}

TEST_F(WidgetTree, TheHitTestFindsTheTopmostWidgetThatTakesThePoint)
{
    Probe& back = AddProbe("back", {0, 0, 300, 300});
    Probe& front = AddProbe("front", {100, 100, 50, 50});
    Probe& outside = AddProbe("outside", {60, 0, 10, 10}, &front);

    TPoint local;
    EXPECT_EQ(m_Manager.GetWidgetAt(163, 104, &local), &outside);
    EXPECT_EQ(local, (TPoint{3, 4}));
    EXPECT_EQ(m_Manager.GetWidgetAt(149, 149), &front);
    EXPECT_EQ(m_Manager.GetWidgetAt(150, 149), &back);

    front.m_fOffsetX = 5;
    front.m_MouseInsets = {.left = 2, .bottom = 10};
    EXPECT_EQ(Describe(front.GetInsetRect()), "107,100 48x40");
    EXPECT_EQ(m_Manager.GetWidgetAt(106, 120), &back);

    front.m_bSolid = false;
    EXPECT_EQ(m_Manager.GetWidgetAt(120, 120), &back);
    front.m_bSolid = true;
    // A disabled widget still stops the point, so nothing is found. One that is not solid or not
    // visible to the mouse lets it through to back.
    front.SetDisabled(true);
    EXPECT_EQ(m_Manager.GetWidgetAt(120, 120), nullptr);
    front.m_bMouseVisible = false;
    EXPECT_EQ(m_Manager.GetWidgetAt(120, 120), &back);
    // The child is hit where it was: neither the parent's mouse switch nor its offset of 5 carries
    // over to it. Hiding the parent does.
    EXPECT_EQ(m_Manager.GetWidgetAt(163, 104), &outside);
    front.SetVisible(false);
    EXPECT_EQ(m_Manager.GetWidgetAt(163, 104), &back);
}

TEST_F(WidgetTree, TheColourTableGrowsWithBlack)
{
    Widget widget;
    const Color faint[] = {{1, 2, 3, 4}};
    widget.SetColorsRGBA(faint);
    // The colour comes from slot 0 of the very table that must grow to reach slot 50, so its value
    // has to survive the growth.
    widget.SetColor(50, widget.GetColorRef(0));
    EXPECT_EQ(widget.GetColorRef(50), faint[0]);
    EXPECT_EQ(widget.GetColorOr(49, Color::White), Color::Black);

    widget.SetColorsRGB(faint);
    EXPECT_EQ(widget.GetColorRef(0), Color(1, 2, 3));
    EXPECT_EQ(widget.GetColorRef(50), Color::Black);
    EXPECT_EQ(widget.GetColorOr(50, Color::White), Color::White);
}

TEST_F(WidgetTree, TextHelpersCentreShadeAndObeyColourCodes)
{
    Widget widget;
    widget.Resize(0, 0, 101, 50);
    Graphics g(&m_Screen);
    EXPECT_EQ(widget.WriteCenteredLine(g, 30, "no font"), TRect());

    g.m_pFont = &m_Font;
    const TRect area = widget.WriteCenteredLineShadow(g, 30, "abc", Color::White, Color::Black, {-2, 3});
    // Three glyphs of 10 make 30, so the text starts at (101 - 30) / 2 = 35, rounded down. The
    // area spans text and shadow together, hence 30 + 2 wide and 20 + 3 high.
    EXPECT_EQ(Describe(area), "33,15 32x23");
    EXPECT_EQ(Taken(), (Lines{"'abc' 33,33 000000", "'abc' 35,30 ffffff"}));

    g.m_bWriteColoredString = false;
    // The code adds nothing to the width, so 20 is "ab" alone. It is obeyed although the flag is
    // off, and the flag must still be off afterwards.
    EXPECT_EQ(Widget::WriteString(g, "^ff0000^ab", 0, 30), 20);
    EXPECT_EQ(Taken(), Lines{"'ab' 0,30 ff0000"});
    EXPECT_FALSE(g.m_bWriteColoredString);

    NamedImage digits("digits", 85, 12);
    // Ten cells in 85 pixels are 8 wide, rounded down, so 9 is cut at 72 and 7 at 56. Each digit
    // advances by 8 + 2.
    Widget::WriteNumberFromStrip(g, 907, 100, 5, digits, 2);
    EXPECT_EQ(Taken(), (Lines{"digits[72,0 8x12] 100,5", "digits[0,0 8x12] 110,5", "digits[56,0 8x12] 120,5"}));
    for (const auto& [number, count] : {std::pair{0, 1}, {9, 1}, {10, 2}, {999, 3}})
        EXPECT_EQ(Widget::GetNumDigits(number), count);
}

} // namespace
} // namespace Testing
