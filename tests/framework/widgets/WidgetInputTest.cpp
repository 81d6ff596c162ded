/*
 * Checks how the widget manager routes mouse, keys and focus while widgets move, hide, leave or go
 * under a modal layer. Two probes, a and b, lie side by side and log each hook as it is called, so
 * most tests act through the manager and then compare the log, order included. Reactions attached
 * to the probes change the widget tree from inside a hook, and the last test does this at random.
 * The fixture is also the host and can take clicks before any widget sees them.
 */
#include "tests/framework/widgets/WidgetStage.h"

#include <random>

namespace Testing {
namespace {

using namespace Fw;
using namespace Fw::ClickCode;
namespace Key = Os::Key;

class WidgetInput : public WidgetStage {
protected:
    bool PreMouseDown(int, int, MouseButton button, int count) override { return Intercept(button, count); }
    bool PreMouseUp(int, int, MouseButton button, int count) override { return Intercept(button, count); }
    // Returning true tells the manager that the click is dealt with. Nothing is logged otherwise,
    // so tests that don't intercept see only the probes' entries.
    bool Intercept(MouseButton button, int count)
    {
        if (m_bIntercepts)
            m_Log.push_back(StrFormat("host %c%d", "LRM"[int(button)], count));
        return m_bIntercepts;
    }
    // Leaves the left button held on a at its own 10,10, with the log emptied so that a test sees
    // only what follows. It needs m_bIntercepts off, or a would not get the press.
    void HoldOnA()
    {
        m_Manager.MouseMove(110, 110);
        m_Manager.MouseDown(110, 110, kLeft);
        m_Log.clear();
    }

    bool m_bIntercepts = false;
    Probe& m_A = AddProbe("a", {100, 100, 100, 100});
    Probe& m_B = AddProbe("b", {300, 100, 100, 100});
};

TEST_F(WidgetInput, ThePointerEntersMovesAndLeaves)
{
    m_B.m_bFinger = true;
    m_Manager.MouseMove(110, 120);
    // A repeat of the same position is not passed on.
    m_Manager.MouseMove(110, 120);
    m_Manager.MouseMove(111, 120);
    m_Manager.MouseMove(300, 100);
    m_Manager.MouseExit();
    // Once the pointer has left the window, looking again for the widget under it must not bring
    // back an enter.
    m_Manager.RehupMouse();
    EXPECT_EQ(Taken(),
              (Lines{"a enter", "a move 10,20", "a move 11,20", "a leave", "b enter", "b move 0,0", "b leave"}));
    // Only b asks for a finger, so crossing a leaves the cursor alone.
    EXPECT_EQ(m_iCursorCount, 2);
}

TEST_F(WidgetInput, ARestingPointerFollowsChangesOfTheTree)
{
    m_Manager.MouseMove(110, 110);
    Taken();
    // b was added later and lies on top of a, so it takes the pointer although the mouse has not
    // moved.
    m_B.Move(100, 100);
    EXPECT_EQ(Taken(), (Lines{"a leave", "b enter", "b move 10,10"}));
    m_B.SetDisabled(true);
    // A disabled widget gets no mouse but still covers what is below it, so a is not entered.
    EXPECT_EQ(Taken(), Lines{"b leave"});
    m_B.SetDisabled(false);
    m_B.SetVisible(false);
    EXPECT_EQ(Taken(), (Lines{"b enter", "b move 10,10", "b leave", "a enter", "a move 10,10"}));
}

// Only a move where the pointer rests can change what it is over; a container carries its children, wherever they lie.
TEST_F(WidgetInput, AMoveFromUnderThePointerOrOfAContainerIsFollowed)
{
    Probe& frame = AddProbe("frame", {600, 400, 10, 10});
    // The child lies at 600 - 480 = 120 and 400 - 280 = 120, far outside its container and just
    // past the pointer.
    AddProbe("child", {-480, -280, 30, 30}, &frame);
    m_Manager.MouseMove(110, 110);
    Taken();
    m_B.Move(500, 500);
    // a still lies under the pointer here, so nothing is logged, not even a move; the next call
    // takes it away.
    m_A.Move(104, 100);
    m_A.Move(120, 100);
    EXPECT_EQ(Taken(), Lines{"a leave"});
    frame.Move(590, 390);
    EXPECT_EQ(Taken(), (Lines{"child enter", "child move 0,0"}));
}

TEST_F(WidgetInput, ThePressedWidgetKeepsTheMouseUntilTheLastRelease)
{
    HoldOnA();
    m_Manager.MouseMove(111, 110);
    m_Manager.MouseMove(112, 110);
    m_Manager.MouseMove(310, 110);
    m_Manager.MouseMove(113, 110);
    // While a button is held, a move becomes a drag for the pressed widget wherever the pointer
    // is. Enter and leave still follow the real position and come after the drag.
    EXPECT_EQ(Taken(), (Lines{"a drag 11,10", "a drag 12,10", "a drag 210,10", "a leave", "a drag 13,10", "a enter"}));

    m_Manager.MouseDown(600, 110, kRightDouble);
    m_Manager.MouseDown(600, 110, kMiddle);
    m_Manager.MouseUp(600, 110, kLeft);
    // Left is no longer held, so the second release is dropped. The widget keeps the mouse until
    // right and middle are up as well.
    m_Manager.MouseUp(600, 110, kLeft);
    m_Manager.MouseUp(600, 110, kRight);
    EXPECT_EQ(m_Manager.GetLastDownWidget(), &m_A);
    m_Manager.MouseUp(600, 110, kMiddle);
    EXPECT_EQ(m_Manager.GetLastDownWidget(), nullptr);
    EXPECT_EQ(Taken(), (Lines{"a leave", "a down 500,10 R2", "a down 500,10 M1", "a up 500,10 L1", "a up 500,10 R1",
                              "a up 500,10 M1"}));
}

TEST_F(WidgetInput, AReleaseSubtractsOnlyTheWidgetsOwnPosition)
{
    AddProbe("inner", {10, 10, 20, 20}, &m_A);
    m_Manager.MouseMove(115, 115);
    Taken();
    Click(115, 115);
    // The press arrives as 115 - 100 - 10 = 5, the release as 115 - 10 = 105.
    EXPECT_EQ(Taken(), (Lines{"inner down 5,5 L1", "inner up 105,105 L1"}));
}

TEST_F(WidgetInput, TheHostHasTheFirstChanceAtClicks)
{
    m_bIntercepts = true;
    m_Manager.MouseDown(110, 110, kRightDouble);
    // Enter and move come first, since the manager settles what is under the pointer before it
    // asks the host.
    EXPECT_EQ(Taken(), (Lines{"a enter", "a move 10,10", "host R2"}));
    EXPECT_EQ(m_Manager.GetDownButtons(), 0);

    m_bIntercepts = false;
    HoldOnA();
    m_bIntercepts = true;
    m_Manager.MouseUp(110, 110, kLeft);
    // The intercepted release never reached a, which therefore still holds the button and gets a
    // drag.
    m_Manager.MouseMove(111, 110);
    EXPECT_EQ(Taken(), (Lines{"host L1", "a drag 11,10"}));
}

TEST_F(WidgetInput, ReleasingAllButtonsAlsoEndsAPressOnNothing)
{
    m_Manager.MouseDown(5, 5, kLeft);
    // A press on empty space holds the mouse too, so a is not entered until the button is
    // released.
    m_Manager.MouseMove(110, 110);
    EXPECT_EQ(Taken(), Lines{});
    m_Manager.ReleaseAllButtons();
    // The position is unchanged, yet it counts as a new move once the press is over.
    m_Manager.MouseMove(110, 110);
    EXPECT_EQ(Taken(), (Lines{"a enter", "a move 10,10"}));

    m_Manager.MouseDown(110, 110, kMiddle);
    HoldOnA();
    m_Manager.ReleaseAllButtons();
    // The buttons are released left first, whatever order they were pressed in.
    EXPECT_EQ(Taken(), (Lines{"a up 10,10 L1", "a up 10,10 M1"}));
    EXPECT_FALSE(m_A.IsDown());
}

TEST_F(WidgetInput, AWidgetThatGoesIsLeftReleasedAndUnfocusedForGood)
{
    m_A.m_bWantsFocus = true;
    HoldOnA();
    // Both reactions try to make the manager look at the tree again, or give the focus back, in
    // the middle of the removal. Neither may bring a back.
    m_A.m_Reactions["up"] = [&] { m_B.Move(500, 500); };
    m_A.m_Reactions["blur"] = [&] { m_Manager.SetFocus(&m_A); };
    m_Manager.RemoveWidget(m_A);
    EXPECT_EQ(Taken(), (Lines{"a leave", "a up 10,10 L1", "a blur"}));
    EXPECT_FALSE(m_Manager.GetOverWidget() || m_Manager.GetFocusWidget() || m_Manager.GetDownButtons());
}

TEST_F(WidgetInput, LeavingMayChangeWhatIsEntered)
{
    m_Manager.MouseMove(110, 110);
    Taken();
    // The widget being left moves to where the pointer goes next; the new position is then used by
    // the second half of the test.
    m_A.m_Reactions["leave"] = [&] { m_A.Move(0, 0); };
    m_Manager.MouseMove(310, 110);
    EXPECT_EQ(Taken(), (Lines{"a leave", "b enter", "b move 10,10"}));

    // a lies under the new position when the move starts but is gone after the leave hook. The
    // target has to be looked up again, or a removed widget would be entered.
    m_B.m_Reactions["leave"] = [&] { m_Manager.RemoveWidget(m_A); };
    m_Manager.MouseMove(10, 10);
    EXPECT_EQ(Taken(), Lines{"b leave"});
}

TEST_F(WidgetInput, KeysAndTheWheelGoToTheFocusWidget)
{
    m_Manager.MouseMove(310, 110);
    Taken();
    // With no focus widget the wheel goes nowhere, even though the pointer rests on b.
    m_Manager.MouseWheel(1);
    m_A.m_pTabNext = &m_B;
    m_B.m_pTabPrevious = &m_A;
    m_Manager.SetFocus(&m_A);
    m_Manager.MouseWheel(-2);
    m_Manager.KeyDown(Key::Tab);
    m_Manager.KeyChar('\t');
    // b has no next widget, so this Tab changes nothing; with Shift held the following one goes
    // back to a.
    m_Manager.KeyDown(Key::Tab);
    m_Manager.KeyDown(Key::Shift);
    m_Manager.KeyDown(Key::Tab);
    EXPECT_EQ(Taken(), (Lines{"a focus", "a wheel -2", "a blur", "b focus", "b char 9", "b blur", "a focus"}));

    m_Manager.KeyDown(Key::Control);
    m_Manager.KeyDown(255);
    m_Manager.KeyDown(-1);
    // With Control down the tab character is not passed on.
    m_Manager.KeyChar('\t');
    m_Manager.LostFocus();
    // Losing and gaining the window's focus are each acted on once, so the repeated calls add
    // nothing to the log. Shift and Control are reported as released, so that no widget believes
    // they are still held.
    m_Manager.LostFocus();
    EXPECT_FALSE(m_Manager.IsKeyDown(Key::Tab));
    m_Manager.GotFocus();
    m_Manager.GotFocus();
    EXPECT_EQ(Taken(), (Lines{"a keyUp 16", "a keyUp 17", "a blur", "a focus"}));

    Widget stranger;
    m_Manager.SetFocus(&stranger);
    // A widget outside the manager can't have the focus, and asking for it takes the focus from a.
    EXPECT_EQ(m_Manager.GetFocusWidget(), nullptr);
}

TEST_F(WidgetInput, AModalLayerTakesMouseAndFocusFromWhatIsBelow)
{
    m_A.m_bWantsFocus = true;
    HoldOnA();
    m_Manager.AddBaseModal(m_B);
    EXPECT_EQ(Taken(), (Lines{"a leave", "a up 10,10 L1", "a blur"}));
    // a lies outside the modal layer, so the click leaves no trace, while by default it still gets
    // its updates.
    Click(110, 110);
    m_Manager.UpdateFrame();
    EXPECT_EQ(Taken(), (Lines{"a update", "b update"}));
    EXPECT_EQ(m_Manager.GetWidgetAt(310, 110), &m_B);

    m_Manager.RemoveBaseModal(m_B);
    EXPECT_EQ(Taken(), Lines{"a focus"});

    // Here the layer also takes updating and drawing from the widgets below it.
    m_Manager.AddBaseModal(m_B, {.remove = WidgetFlag::kUpdate | WidgetFlag::kDraw});
    m_Manager.UpdateFrame();
    EXPECT_EQ(Taken(), Lines{"b update"});
    EXPECT_EQ(DrawEverything(), Lines{"b draw"});
    m_Manager.SetFocus(&m_B);
    m_Manager.RemoveBaseModal(m_B);
    // The focus given within the layer stays with b; the earlier one is not put back over it.
    EXPECT_EQ(m_Manager.GetFocusWidget(), &m_B);
}

TEST_F(WidgetInput, ACoveredLayerGoesWithTheOneAboveIt)
{
    Probe &covered = AddProbe("covered", {}), &top = AddProbe("top", {});
    const auto close = [&](Widget& dialog) {
        m_Manager.RemoveWidget(dialog);
        m_Manager.RemoveBaseModal(dialog);
    };
    m_Manager.SetFocus(&m_A);
    m_Manager.AddBaseModal(m_B);
    m_Manager.AddBaseModal(covered);
    m_Manager.SetFocus(&covered);
    m_Manager.AddBaseModal(top);

    // covered is not the top layer, so its entry stays until top closes, and then both go at once.
    close(covered);
    EXPECT_EQ(m_Manager.GetBaseModalWidget(), &top);
    close(top);
    EXPECT_EQ(m_Manager.GetBaseModalWidget(), &m_B);
    // The focus to go back to was covered, which has been removed, so none is set.
    EXPECT_EQ(m_Manager.GetFocusWidget(), nullptr);
    close(m_B);
    EXPECT_EQ(m_Manager.GetFocusWidget(), &m_A);
    EXPECT_EQ(m_Manager.GetWidgetAt(110, 110), &m_A);
}

TEST_F(WidgetInput, WindowPointsAreMappedToTheLogicalScreen)
{
    // The 512 by 384 window area shows 1024 by 768 logical pixels, a factor of 2. Window x 256
    // maps to 128 + 256 * 2 = 640 and y 202 to (202 - 10) * 2 = 384. Points outside the area are
    // carried on, not limited to it.
    m_Manager.Resize({128, 0, 1024, 768}, {0, 10, 512, 384});
    EXPECT_EQ(Describe(m_Manager.GetRect()), "0,0 1280x768");
    EXPECT_EQ(m_Manager.RemapMouse({256, 202}), (TPoint{640, 384}));
    EXPECT_EQ(m_Manager.RemapMouse({-1, 0}), (TPoint{126, -20}));
}

// Game callbacks move, hide, reorder and remove widgets from inside every hook.
TEST_F(WidgetInput, TheManagerNeverNamesADetachedWidgetWhateverTheHooksDo)
{
    std::minstd_rand random(1);
    const auto below = [&](int limit) { return int(random() % limit); };
    for (const char* name : {"c", "d", "e"})
        AddProbe(name, {0, 0, 100, 100}, below(2) ? &m_A : &m_B).m_bWantsFocus = true;

    // A change made in a hook can call further hooks, which make changes in turn. The budget ends
    // that recursion; it is 0 until the first step.
    int budget = 0;
    const auto meddle = [&] {
        if (budget-- <= 0)
            return;
        Probe& probe = m_Probes[below(int(m_Probes.size()))];
        const bool isTopLevel = &probe == &m_A || &probe == &m_B;
        // a and b go only into the manager and the others only into a, so no widget can end up
        // inside itself.
        WidgetContainer& home = isTopLevel ? static_cast<WidgetContainer&>(m_Manager) : m_A;
        switch (below(8)) {
        case 0: return home.RemoveWidget(probe);
        case 1: return home.BringToFront(probe);
        case 2: return probe.Move(float(below(60)), float(below(60)));
        case 3: return probe.SetVisible(below(4) != 0);
        case 4: return probe.SetDisabled(below(4) == 0);
        case 5: return m_Manager.SetFocus(&probe);
        // Taken for two of the eight numbers, so that removed widgets find their way back in often
        // enough.
        default: return home.AddWidget(probe);
        }
    };
    for (Probe& probe : m_Probes) {
        for (const char* hook : {"enter", "leave", "move", "drag", "down", "up", "focus", "blur", "update", "draw"})
            probe.m_Reactions[hook] = meddle;
    }

    for (int step = 0; step < 20000; ++step) {
        budget = 6;
        const int x = below(200), y = below(200), code = below(2) ? kLeft : kRight;
        switch (below(6)) {
        case 0: m_Manager.MouseMove(x, y); break;
        case 1: m_Manager.MouseDown(x, y, code); break;
        case 2: m_Manager.MouseUp(x, y, code); break;
        case 3: m_Manager.UpdateFrame(); break;
        case 4: m_Manager.DrawScreen(); break;
        default: meddle();
        }
        m_Log.clear();
        for (const Probe& probe : m_Probes) {
            const WidgetContainer* container = probe.GetContainer();
            // A detached container has no manager, and its children must agree with it.
            ASSERT_EQ(probe.GetManager(), container ? container->GetManager() : nullptr) << step;
            ASSERT_EQ(probe.IsOver(), m_Manager.GetOverWidget() == &probe) << step;
        }
        for (Widget* named : {m_Manager.GetOverWidget(), m_Manager.GetLastDownWidget(), m_Manager.GetFocusWidget()})
            ASSERT_TRUE(!named || named->GetManager()) << step;
    }
    // The reactions refer to locals of this test, and hooks may still run while the fixture is
    // being taken down.
    for (Probe& probe : m_Probes)
        probe.m_Reactions.clear();
}

} // namespace
} // namespace Testing
