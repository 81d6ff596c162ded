/*
 * Routes the application's frame, pointer, key and activation calls to widgets, and redraws the
 * top-level widgets that are dirty. Pointer calls find the widget under the point with HitTest,
 * then bring the over widget and the pressed widget in line with it; keys and the wheel go to the
 * focus widget. A hook may re-enter the manager, so a widget pointer is taken out of its member
 * before the parting hook runs, and members are read again afterwards. Modal layers form a stack
 * that remembers what to restore when the newest one goes.
 */
#include "framework/widgets/WidgetManager.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetHost.h"
#include "platform/Keys.h"

#include <utility>

namespace Fw {

namespace {

// The 64-bit product cannot overflow before SaturateToInt narrows it. With a source from 100 of
// length 200 and a target from 0 of length 800, the value 150 gives 50 * 800 / 200 + 0 = 200. A
// source of length zero returns the value unchanged, which avoids a division by zero.
int Remap(int value, int fromStart, int fromLength, int toStart, int toLength)
{
    return fromLength == 0 ? value : SaturateToInt((int64_t(value) - fromStart) * toLength / fromLength + toStart);
}

} // namespace

WidgetManager::WidgetManager(WidgetHost& host)
    : m_Host(host)
{
    m_pManager = this;
}

WidgetManager::~WidgetManager()
{
    // The children must go while this class's members still exist: m_Overlays and m_vModalLayers,
    // which ForgetWidget edits, are destroyed before the base destructor runs.
    RemoveAllWidgets();
}

void WidgetManager::Resize(const TRect& mouseDestination, const TRect& mouseSource)
{
    m_MouseDestination = mouseDestination;
    m_MouseSource = mouseSource;
    // The margin before the destination is repeated after it: x = 80 and width = 640 give a
    // logical width of 800.
    m_iWidth = 2 * mouseDestination.x + mouseDestination.width;
    m_iHeight = 2 * mouseDestination.y + mouseDestination.height;
}

TPoint WidgetManager::RemapMouse(TPoint windowPoint) const
{
    const TRect& from = m_MouseSource;
    const TRect& to = m_MouseDestination;
    return {Remap(windowPoint.x, from.x, from.width, to.x, to.width),
            Remap(windowPoint.y, from.y, from.height, to.y, to.height)};
}

// Updating and drawing

int WidgetManager::GetWidgetFlags() const
{
    return m_bHasFocus ? m_iWidgetFlags : m_LostFocusModifier.ApplyTo(m_iWidgetFlags);
}

ModalFlags WidgetManager::GetModalFlags() const
{
    const int flags = GetWidgetFlags();
    // Without a base modal widget the walk counts as over from the start, so the below-modal
    // modifier touches nobody.
    return {.overFlags = flags, .underFlags = m_BelowModalModifier.ApplyTo(flags), .isOver = !m_pBaseModalWidget};
}

bool WidgetManager::UpdateFrame()
{
    ModalFlags flags = GetModalFlags();
    m_iLastManagerUpdateCount = ++m_iUpdateCount;
    UpdateAll(flags);
    return m_bDirty;
}

bool WidgetManager::UpdateFrameF(float fraction)
{
    ModalFlags flags = GetModalFlags();
    UpdateFAll(flags, fraction);
    return m_bDirty;
}

bool WidgetManager::DrawScreen()
{
    // Cleared before the drawing, so a mark set on the manager meanwhile is still there for the
    // next UpdateFrame to return.
    m_bDirty = false;
    m_Overlays.Clear();
    if (std::none_of(m_Children.begin(), m_Children.end(), [](const Widget* child) { return child->m_bDirty; }))
        return false;

    Graphics screen(m_pScreenImage);
    // The image begins at the destination's corner: with m_MouseDestination.x = 80, a widget at
    // logical x = 80 lands in column 0.
    screen.Translate(float(-m_MouseDestination.x), float(-m_MouseDestination.y));
    m_pScreenGraphics = &screen;

    // One lock for the frame, in place of one for every blit.
    const bool isLocked = screen.m_pDestination->LockSurface();
    const bool hasDrawn = DrawDirtyWidgets(screen);
    // Draws what is still queued. This has to happen while m_pScreenGraphics is set, or the flush
    // does nothing.
    FlushDeferredOverlays(DeferredOverlays::kAll);
    if (isLocked)
        screen.m_pDestination->UnlockSurface();

    // It points at a local of this function and must not outlive it.
    m_pScreenGraphics = nullptr;
    return hasDrawn;
}

bool WidgetManager::DrawDirtyWidgets(const Graphics& screen)
{
    const bool is3D = m_Host.Is3DAccelerated();
    ModalFlags flags = GetModalFlags();
    bool hasDrawn = false;
    ForEachChild([&](Widget& child) {
        // Done before the skip below, so that a clean or hidden base modal widget still switches
        // the flags for the widgets after it.
        flags.isOver |= IsBaseModal(child);
        if (!child.m_bDirty || !child.m_bVisible)
            return;
        // A fresh copy for each child keeps its translation and other state from leaking into the
        // next one.
        Graphics g(screen);
        g.m_bLinearBlend = is3D;
        g.m_bFastStretch = !is3D;
        g.Translate(child.m_fX, child.m_fY);
        child.DrawAll(flags, g);
        child.m_bDirty = false;
        hasDrawn = true;
    });
    return hasDrawn;
}

void WidgetManager::FlushDeferredOverlays(int maxPriority)
{
    if (m_pScreenGraphics)
        m_Overlays.Flush(*m_pScreenGraphics, maxPriority);
}

// The pointer. Any hook may change the tree and so come back here: the state is settled before each call.

WidgetHit WidgetManager::HitTest(TPoint point) const
{
    const WidgetHit hit = GetWidgetAtHelper(point.x, point.y, GetWidgetFlags());
    // A disabled widget still covers what lies beneath it: the result is empty, not the next
    // widget down.
    return hit.widget && !hit.widget->m_bDisabled ? hit : WidgetHit();
}

Widget* WidgetManager::GetWidgetAt(int x, int y, TPoint* local) const
{
    const WidgetHit hit = HitTest({x, y});
    if (local && hit.widget)
        *local = hit.local;
    return hit.widget;
}

void WidgetManager::EnterWidget(Widget& widget)
{
    // Callers come here only while m_pOverWidget is null, so the previous widget has already had
    // its MouseLeave.
    m_pOverWidget = &widget;
    widget.m_bIsOver = true;
    widget.MouseEnter();
    if (widget.m_bFinger)
        widget.UpdateCursor(true);
}

void WidgetManager::LeaveOverWidget()
{
    // Emptied before the hook, so a nested call finds no over widget and MouseLeave is sent once.
    Widget* widget = std::exchange(m_pOverWidget, nullptr);
    if (!widget)
        return;
    widget->m_bIsOver = false;
    widget->MouseLeave();
    if (widget->m_bFinger)
        widget->UpdateCursor(false);
}

void WidgetManager::MousePosition(int x, int y)
{
    const TPoint point{x, y};
    // The new point is stored before any hook runs, so a nested RehupMouse works with the current
    // position.
    const bool hasMoved = std::exchange(m_LastMouse, point) != point;

    WidgetHit hit = HitTest(point);
    if (m_pOverWidget && m_pOverWidget != hit.widget) {
        LeaveOverWidget();
        if (m_pOverWidget)
            return; // the hook changed the tree, and the pointer has been placed anew
        // MouseLeave may have removed the widget found above, so the old hit cannot be used any
        // more.
        hit = HitTest(point);
    }
    if (!hit.widget)
        return;

    const bool enters = !m_pOverWidget;
    if (enters)
        EnterWidget(*hit.widget);
    // A repeat at the same point, as from RehupMouse, sends a move only to a widget just entered.
    // The second test stops if MouseEnter changed the over widget.
    if ((enters || hasMoved) && m_pOverWidget == hit.widget)
        hit.widget->MouseMove(hit.local.x, hit.local.y);
}

void WidgetManager::RehupMouse()
{
    if (m_pLastDownWidget) {
        // While a widget is pressed this can only take the over role away; MouseDrag gives it
        // back.
        if (m_pOverWidget && HitTest(m_LastMouse).widget != m_pLastDownWidget)
            LeaveOverWidget();
    } else if (m_bMouseIn) {
        MousePosition(m_LastMouse.x, m_LastMouse.y);
    }
}

void WidgetManager::MouseMove(int x, int y)
{
    m_Host.PreMouseMove(x, y);
    m_bMouseIn = true;
    if (m_iDownButtons != 0)
        MouseDrag(x, y);
    else
        MousePosition(x, y);
}

// During a drag only the pressed widget can be the over widget, and is so just while the pointer is above it.
void WidgetManager::MouseDrag(int x, int y)
{
    m_LastMouse = {x, y};
    if (m_pOverWidget != m_pLastDownWidget)
        LeaveOverWidget();
    // A press that hit no widget still counts as held, so until the release nothing is dragged and
    // nothing is entered.
    if (!m_pLastDownWidget)
        return;

    const TPoint local = m_pLastDownWidget->FromScreen({x, y});
    m_pLastDownWidget->MouseDrag(local.x, local.y);
    // The drag hook may have released or removed the pressed widget.
    if (!m_pLastDownWidget)
        return;
    if (HitTest({x, y}).widget != m_pLastDownWidget)
        LeaveOverWidget();
    else if (!m_pOverWidget)
        EnterWidget(*m_pLastDownWidget);
}

void WidgetManager::MouseDown(int x, int y, int clickCode)
{
    MousePosition(x, y);
    const MouseClick click = MouseClick::Decode(clickCode);
    // A press kept by the host is not recorded in m_iDownButtons, so MouseUp will send no widget a
    // release for it.
    if (m_Host.PreMouseDown(x, y, click.button, click.count))
        return;

    WidgetHit target = HitTest({x, y});
    // With the left button held on one widget, a right press elsewhere still goes to that first
    // widget, in its own coordinates.
    if (m_pLastDownWidget && m_pLastDownWidget != target.widget)
        target = {m_pLastDownWidget, m_pLastDownWidget->FromScreen({x, y})};
    // Recorded before SetFocus, so that a focus hook which disables the widget or releases the
    // buttons finds this press and can cancel it.
    m_iDownButtons |= click.ButtonBit();
    m_pLastDownWidget = target.widget;
    if (!target.widget)
        return;

    if (target.widget->WantsFocus())
        SetFocus(target.widget);
    if (m_pLastDownWidget != target.widget)
        return; // the change of focus took it away
    target.widget->m_bIsDown = true;
    target.widget->MouseDownClicks(target.local.x, target.local.y, clickCode);
}

void WidgetManager::MouseUp(int x, int y, int clickCode)
{
    const MouseClick click = MouseClick::Decode(clickCode);
    if (m_Host.PreMouseUp(x, y, click.button, click.count))
        return;

    // A release without a recorded press reaches no widget, but the pointer is still placed anew
    // below.
    Widget* pressed = m_iDownButtons & click.ButtonBit() ? m_pLastDownWidget : nullptr;
    m_iDownButtons &= ~click.ButtonBit();
    if (pressed) {
        // If left and right are held, releasing right keeps the pressed widget for left. The last
        // release clears it before the hook, which then sees a settled state.
        if (m_iDownButtons == 0)
            m_pLastDownWidget = nullptr;
        SendRelease(*pressed, {x, y}, clickCode);
    }
    // Hovering was limited to the pressed widget; now whatever lies under the pointer can be
    // entered.
    MousePosition(x, y);
}

void WidgetManager::ReleaseAllButtons()
{
    // Both are emptied before the first hook, so a nested call finds nothing held and sends no
    // second release.
    Widget* pressed = std::exchange(m_pLastDownWidget, nullptr);
    const int buttons = std::exchange(m_iDownButtons, 0);
    if (!pressed)
        return;
    for (const int clickCode : {ClickCode::kLeft, ClickCode::kRight, ClickCode::kMiddle}) {
        if (buttons & MouseClick::Decode(clickCode).ButtonBit())
            SendRelease(*pressed, m_LastMouse, clickCode);
    }
}

void WidgetManager::SendRelease(Widget& widget, TPoint point, int clickCode)
{
    // Unlike a press, a release leaves the positions of the widget's containers in the point. Handlers may rely on it.
    const TPoint local = widget.FromContainer(point);
    widget.m_bIsDown = false;
    widget.MouseUpClicks(local.x, local.y, clickCode);
}

void WidgetManager::MouseExit()
{
    // Keeps RehupMouse from entering a widget at the last known point. Held buttons stay held, so
    // a drag can go on outside.
    m_bMouseIn = false;
    LeaveOverWidget();
}

void WidgetManager::MouseWheel(int delta)
{
    if (m_pFocusWidget)
        m_pFocusWidget->MouseWheel(delta);
}

// Keys and focus

bool WidgetManager::IsKeyDown(int key) const
{
    return key >= 0 && key < kKeyCount && m_KeysDown[key];
}

void WidgetManager::SetKeyDown(int key, bool down)
{
    // Valid keys are 0 to 254. The bitset's operator[] does not check its index, so others are
    // dropped here.
    if (key >= 0 && key < kKeyCount)
        m_KeysDown[key] = down;
}

bool WidgetManager::IsControlTab(int key) const
{
    return key == Os::Key::Tab && IsKeyDown(Os::Key::Control);
}

void WidgetManager::KeyDown(int key)
{
    SetKeyDown(key, true);
    if (m_pFocusWidget)
        m_pFocusWidget->KeyDown(key);
}

void WidgetManager::KeyUp(int key)
{
    SetKeyDown(key, false);
    // KeyDown has no such test: the focus widget hears the press of control-tab but neither its
    // release nor its character.
    if (m_pFocusWidget && !IsControlTab(key))
        m_pFocusWidget->KeyUp(key);
}

void WidgetManager::KeyChar(char c)
{
    if (m_pFocusWidget && !IsControlTab(c))
        m_pFocusWidget->KeyChar(c);
}

void WidgetManager::SetFocus(Widget* widget)
{
    if (widget == m_pFocusWidget)
        return;
    DropFocus();
    // Tested after DropFocus, whose hook may have started to detach the widget. A refused widget
    // leaves the focus empty.
    if (!widget || widget->m_pManager != this || widget->m_bDetaching)
        return;
    m_pFocusWidget = widget;
    // In an inactive window the widget is only remembered; GotFocus tells it once the window is
    // active again.
    if (m_bHasFocus)
        widget->GotFocus();
}

void WidgetManager::DropFocus()
{
    if (Widget* widget = std::exchange(m_pFocusWidget, nullptr))
        widget->LostFocus();
}

void WidgetManager::GotFocus()
{
    if (!std::exchange(m_bHasFocus, true) && m_pFocusWidget)
        m_pFocusWidget->GotFocus();
}

void WidgetManager::LostFocus()
{
    if (!m_bHasFocus)
        return;
    // The widget gets its key releases while it still counts as focused, since the real ones may
    // go to another window.
    for (int key = 0; key < kKeyCount; ++key) {
        if (IsKeyDown(key))
            KeyUp(key);
    }
    m_bHasFocus = false;
    if (m_pFocusWidget)
        m_pFocusWidget->LostFocus();
}

// Modal layers, and widgets that go

void WidgetManager::SetBaseModal(Widget* widget, const FlagModifier& belowModal)
{
    // The new layer is in force before the hooks below run, so nested calls already see it.
    m_pBaseModalWidget = widget;
    m_BelowModalModifier = belowModal;
    if (belowModal.Removes(WidgetFlag::kMouse)) {
        if (IsBelow(m_pOverWidget, widget))
            LeaveOverWidget();
        if (IsBelow(m_pLastDownWidget, widget))
            ReleaseAllButtons();
    }
    if (belowModal.Removes(WidgetFlag::kFocus) && IsBelow(m_pFocusWidget, widget))
        DropFocus();
}

void WidgetManager::AddBaseModal(Widget& widget, const FlagModifier& belowModal)
{
    // Saved before SetBaseModal, which may drop the focus that this layer has to give back.
    m_vModalLayers.push_back({&widget, m_pBaseModalWidget, m_pFocusWidget, m_BelowModalModifier});
    SetBaseModal(&widget, belowModal);
}

void WidgetManager::RemoveBaseModal(Widget& widget)
{
    if (m_vModalLayers.empty() || m_vModalLayers.back().widget != &widget)
        return;
    do {
        // A copy, because pop_back destroys the entry and the hooks below may change the vector.
        const ModalLayer layer = m_vModalLayers.back();
        m_vModalLayers.pop_back();
        SetBaseModal(layer.previousBaseModal, layer.previousBelowModal);
        // A focus that is held at this point is kept.
        if (!m_pFocusWidget && layer.previousFocus) {
            m_pFocusWidget = layer.previousFocus;
            m_pFocusWidget->GotFocus();
        }
    } while (!m_pBaseModalWidget && !m_vModalLayers.empty());
}

void WidgetManager::DisableWidget(Widget& widget)
{
    if (m_pOverWidget == &widget)
        LeaveOverWidget();
    if (m_pLastDownWidget == &widget)
        ReleaseAllButtons();
    if (m_pFocusWidget == &widget)
        DropFocus();
    // The layer keeps its place and its saved state on the stack until RemoveBaseModal pops it.
    if (m_pBaseModalWidget == &widget)
        m_pBaseModalWidget = nullptr;
}

void WidgetManager::ForgetWidget(Widget& widget)
{
    DisableWidget(widget);
    m_Overlays.Remove(widget);
    // Nulling the saved pointers keeps RemoveBaseModal from restoring a widget that has gone. The
    // layer's own widget pointer may stay, as it is only compared.
    for (ModalLayer& layer : m_vModalLayers) {
        if (layer.previousBaseModal == &widget)
            layer.previousBaseModal = nullptr;
        if (layer.previousFocus == &widget)
            layer.previousFocus = nullptr;
    }
}

} // namespace Fw
