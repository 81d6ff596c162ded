/*
 * Shows the pointer as a picture from a layout or as a system shape, and carries at most one other
 * widget along with it. Each update moves the carried widget, sends it back if its return timer
 * has run out, and then brings the picture up to date. A press starts that timer, and a scene that
 * wants the widget to stay has to cancel it before the deadline has passed. The widget is
 * remembered by name with its home position and z-order, and is looked up afresh at each use.
 */
#include "game/Cursor.h"

#include "engine/animation/AnimationContainer.h"
#include "engine/hxXml.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/loc/LocKit.h"
#include "framework/base/GameClock.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/PlayInterface.h"
#include "game/profile/Profiles.h"
#include "game/stage/Flight.h"
#include "game/stage/Stage.h"
#include "platform/Desktop.h"

#include <tinyxml.h>

namespace {

constexpr TLayoutRef kLayout{"screen\\cursor\\layout.xml"};
constexpr TAnimationRef kLoops[] = {
    TAnimationRef("Screen\\Cursor\\action.xml"),
    TAnimationRef("Screen\\Cursor\\arrow.xml"),
    TAnimationRef("Screen\\Cursor\\zoom.xml"),
    TAnimationRef("Screen\\Cursor\\hand.xml"),
    TAnimationRef("Screen\\Cursor\\directions_loop.xml"),
};

// A picture in the cursor layout, and the system shape that replaces it while the drawn cursor is
// turned off.
struct Look {
    std::string_view widget;
    Os::CursorId systemCursor;
};

// In the order of CursorKind.
constexpr Look kLooks[] = {
    {"", Os::CursorId::None},
    {"cursor_arrow", Os::CursorId::Arrow},
    {"cursor_action", Os::CursorId::Gear},
    {"cursor_scroll_left", Os::CursorId::GoLeft},
    {"cursor_scroll_right", Os::CursorId::GoRight},
    {"cursor_goback", Os::CursorId::GoBack},
    {"cursor_gofwd", Os::CursorId::GoForward},
    {"cursor_goleft", Os::CursorId::GoLeft},
    {"cursor_goright", Os::CursorId::GoRight},
    {"cursor_gofr", Os::CursorId::GoForward},
    {"cursor_gofl", Os::CursorId::GoForward},
    {"cursor_gobr", Os::CursorId::GoBack},
    {"cursor_gobl", Os::CursorId::GoBack},
    {"cursor_zoom", Os::CursorId::Magnifier},
    {"cursor_hand", Os::CursorId::Hand},
};

constexpr int kHeldZOrder = 249;
constexpr int kHeldWidth = 112;
constexpr int kHeldHeight = 105;
constexpr int kReturnUpdates = 3;
constexpr int kUpdatesAfterLoading = 10; // the press that loaded the game must not send anything back
constexpr float kQuietSeconds = 0.2f;
constexpr float kPenaltySeconds = 3;
constexpr int kInventoryTop = 630;

// A damaged save can give a target any number.
const Look& GetLook(CursorKind kind)
{
    // A negative kind becomes a huge size_t, so one comparison covers both ends: of the 15
    // entries, 14 gives the hand, while 15 or -1 falls back to the arrow.
    return kLooks[size_t(kind) < std::size(kLooks) ? size_t(kind) : size_t(CursorKind::Arrow)];
}

hxVec2 GetPointer()
{
    return {float(hxGetMouseX()), float(hxGetMouseY())};
}

bool IsDrawn()
{
    return GetProfiles().Settings().customCursor;
}

} // namespace

void TGameCursor::LoadLayout()
{
    kLayout.LoadOverlay();
    kLayout.Set("IgnoreMouseClicks", "1");
    for (const TAnimationRef& loop : kLoops)
        loop.Loop();

    m_Kind = CursorKind::Arrow;
    // Without a shown kind, ShowKind takes the arrow for a change and hides every other picture.
    // The penalty has to go first, since ShowKind does nothing while one is active.
    m_ShownKind.reset();
    m_fPenaltyStart.reset();
    ShowKind();
}

// Forgets the carried widget without moving it home, which sets this apart from DetachWidget.
void TGameCursor::OnLayoutCleared()
{
    m_Held.reset();
    CancelReturnTimer();
}

void TGameCursor::Update()
{
    hxWidget* held = GetAttachment();
    if (held)
        FollowPointer(*held);
    else
        m_Held.reset();

    // A press at count 100 sets the deadline to 103, and the first update with a higher count acts
    // on it. The timer is cleared even if the widget then stays, so it fires once.
    if (m_iReturnDeadline && GetApp().GetUpdateCount() > *m_iReturnDeadline) {
        CancelReturnTimer();
        if (held)
            OnReturnDue(*held);
    }
    // Comes last, so that a widget sent back just now no longer forces the hand.
    ShowKind();
}

void TGameCursor::ShowKind()
{
    if (IsClickPenaltyActive())
        return;

    // A held widget overrides the kind without changing it, so the scene's choice shows again
    // after letting go.
    const CursorKind kind = m_Held ? CursorKind::Hand : m_Kind;
    hxWidget* picture = IsDrawn() ? OptionalWidget(GetLook(kind).widget).Get() : nullptr;
    if (m_ShownKind != kind) {
        m_ShownKind = kind;
        kLayout.Hide();
        TWidgetRef(picture).Show();
        ShowSystemCursor();
    }
    if (picture)
        picture->MoveTo(GetPointer() - picture->GetPointer());
}

void TGameCursor::ShowSystemCursor() const
{
    // Between Refresh and the next ShowKind no kind counts as shown, and the one last set is used.
    const Os::CursorId shape = GetLook(m_ShownKind.value_or(m_Kind)).systemCursor;
    Fw::AppBase::SetCursorImage(int(IsDrawn() ? Os::CursorId::None : shape));
}

void TGameCursor::Refresh()
{
    m_ShownKind.reset();
    ShowSystemCursor();
}

void TGameCursor::AttachWidget(hxWidget* widget, Carry carry, bool resize)
{
    // If the widget is the one already held, this takes it home first. Otherwise its place on the
    // cursor would be recorded as its home.
    DetachWidget();
    if (!widget)
        return;

    // A widget that is caught on its way back still belongs where it was going.
    if (AnimationContainer* flight = FindFlight(widget->GetName())) {
        flight->GoToEnd();
        flight->Stop();
    }
    // Recorded before the z-order is raised, or the widget would later return with 249 instead of
    // its own.
    m_Held = Held{widget->GetName(), carry, resize, widget->GetPosition(), widget->GetZOrder()};
    TWidgetRef(widget).Show().SetClickable(false).SetZOrder(kHeldZOrder);
    if (resize)
        TWidgetRef(widget).SetSize(kHeldWidth, kHeldHeight);
}

void TGameCursor::DetachWidget()
{
    CancelReturnTimer();
    // The record is emptied in the same step, so a second call finds nothing to put back.
    if (const std::optional<Held> held = std::exchange(m_Held, std::nullopt))
        OptionalWidget(held->name).SetClickable(true).MoveTo(held->home).SetZOrder(held->zOrder);
}

hxWidget* TGameCursor::GetAttachment() const
{
    return m_Held ? OptionalWidget(m_Held->name).Get() : nullptr;
}

void TGameCursor::FollowPointer(hxWidget& widget) const
{
    hxVec2 grip = widget.GetPointer();
    // A widget whose own pointer is (0, 0) is held by its middle. At 112 by 105 the grip is (56,
    // 52.5), so a mouse at (300, 200) without an offset sends it to (244, 147.5).
    if (grip == hxVec2{})
        grip = hxVec2{float(widget.GetWidth()), float(widget.GetHeight())} * 0.5f;
    widget.MoveTo(GetPointer() - grip + m_Offset);
}

void TGameCursor::StartReturnTimer()
{
    const int now = GetApp().GetUpdateCount();
    // Another press during the wait moves the deadline further out.
    if (m_Held && now >= m_iNoReturnBefore)
        m_iReturnDeadline = now + kReturnUpdates;
}

void TGameCursor::NoteSceneMessage()
{
    m_fSceneMessageTime = hxGetTime();
}

void TGameCursor::PutItemBack()
{
    if (m_Held && m_Held->carry == Carry::InventoryItem)
        DetachWidget();
}

void TGameCursor::OnReturnDue(hxWidget& widget)
{
    TPlayInterface& play = GetApp().GetPlay();
    // m_Held is set here, since Update found the widget through it. Leaving early keeps the widget
    // on the cursor until another press starts the timer.
    const bool isItem = m_Held->carry == Carry::InventoryItem;
    // The press that opens a close-up is meant to take the item along.
    if (m_Held->carry == Carry::Forever || (isItem && play.IsZoomAnimating()))
        return;

    // Has to come before FlyBack, which empties the record whose name ShouldRemark reads.
    if (isItem && ShouldRemark())
        play.ShowRemark(LOC_GET_STRING("It doesn't work here..."));
    FlyBack(widget);
}

bool TGameCursor::ShouldRemark() const
{
    // At time 10 the limit is 9.8: a scene message at 9.9 suppresses the remark, one at 9.7 does
    // not.
    const float quietSince = hxGetTime() - kQuietSeconds;
    const bool sceneHasSpoken = m_fSceneMessageTime && *m_fSceneMessageTime > quietSince;
    return !sceneHasSpoken && hxGetMouseY() < kInventoryTop && GetApp().GetPlay().DeservesRemark(m_Held->name, quietSince);
}

void TGameCursor::FlyBack(hxWidget& widget)
{
    // Both copies are needed, since DetachWidget empties the record and moves the widget home at
    // once.
    const Held held = *m_Held;
    const hxVec2 from = widget.GetPosition();
    DetachWidget();

    // DetachWidget has restored the home z-order. It is raised again for the flight, and the key
    // added below brings it back to the stored value.
    widget.SetZOrder(kHeldZOrder);
    AnimationContainer& flight = BuildFlight(held.name, from, held.home);
    const std::string zOrder = std::to_string(held.zOrder);
    flight.AddKey(held.name, "zOrder", hxPropertyType::Int, Interpolation::Linear, kFlightFrames, zOrder);
    flight.Play();
}

void TGameCursor::StartClickPenalty()
{
    m_fPenaltyStart = hxGetTime();
}

bool TGameCursor::IsClickPenaltyActive() const
{
    return m_fPenaltyStart && hxGetTime() - *m_fPenaltyStart < kPenaltySeconds;
}

// The kind is not saved: it depends on where the pointer is.
void TGameCursor::WriteState(TiXmlElement& parent) const
{
    // Home and z-order are not written. On loading, AttachWidget takes them from the widget as it
    // stands then.
    TiXmlElement& element = hxXmlAddChildElement(parent, "Cursor");
    element.SetAttribute("version", 1);
    if (!m_Held)
        return;
    element.SetAttribute("m_strAttachment", m_Held->name.c_str());
    element.SetAttribute("m_iBehaviour", int(m_Held->carry));
    element.SetAttribute("m_bResize", m_Held->resize);
}

void TGameCursor::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement("Cursor");
    if (!element)
        return;

    std::string name;
    int behaviour = 0;
    bool resize = false;
    hxXmlGetStringAttribute(element, "m_strAttachment", &name);
    hxXmlGetIntAttribute(element, "m_iBehaviour", &behaviour);
    hxXmlGetBoolAttribute(element, "m_bResize", &resize);
    // Loaded at count 500, the cursor ignores StartReturnTimer until the count reaches 510.
    m_iNoReturnBefore = GetApp().GetUpdateCount() + kUpdatesAfterLoading;

    // An item starts in the inventory again, which has yet to give it the place that it would fly back to.
    const auto carry = Carry(behaviour);
    // A number outside the enumeration attaches nothing either.
    if (hxWidget* widget = OptionalWidget(name).Get(); widget && (carry == Carry::Forever || carry == Carry::ScenePiece))
        AttachWidget(widget, carry, resize);
}
