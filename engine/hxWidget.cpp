/*
 * Gives a widget its engine side: properties that travel as text, a place in the layout, and the
 * editor's hold on it. A write by name looks up the table index; unless the property has its own
 * setter, the text is then parsed by the kind of the current value, reported in editor mode and
 * stored. m_fLeft and m_fTop hold the layout place, from which UpdatePosition derives the
 * framework part's place in the window. The Handle methods receive draw and mouse calls and,
 * depending on editor mode, run the virtual hooks or broadcast messages. m_Editor keeps the
 * selection, the locks and the drag.
 */
#include "engine/hxWidget.h"

#include "engine/animation/AnimationManager.h"
#include "engine/hxMessage.h"
#include "engine/hxProperty.h"
#include "engine/hxRegisterCallback.h"
#include "engine/hxUtilities.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/AppBase.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

using Fw::SaturateToInt;
using Fw::TruncToInt;

namespace {

constexpr uint32_t kFlashMilliseconds = 150;
constexpr Color kFlashColor{128, 128, 128, 128};
constexpr Color kSelectionColor{255, 0, 255};
constexpr int kSelectionFramePriority = 255;

bool IsEditorMode()
{
    return gHxLayoutManager->IsEditorMode();
}

uint32_t Ticks()
{
    return Os::Current().GetClock().Ticks();
}

// Far beyond any picture, and small enough for the controls to do their sums in plain integers.
int LimitSize(int size)
{
    constexpr int kLargest = 1'000'000;
    return std::clamp(size, -kLargest, kLargest);
}

void DrawBoxAround(Fw::Graphics& g, int x, int y, int radius)
{
    // The corner is worked out in 64 bits, so a point near the limits of int saturates instead of
    // overflowing.
    g.DrawRect(SaturateToInt(int64_t(x) - radius), SaturateToInt(int64_t(y) - radius), 2 * radius, 2 * radius);
}

} // namespace

// Both the framework part and the property table are kept by reference and must outlive the
// widget; the names are copied. The constructor does not put the widget into the tree.
hxWidget::hxWidget(Fw::Widget& frameworkPart, const hxWidgetDesc& desc, const hxPropertyTable& properties)
    : m_FrameworkPart(frameworkPart)
    , m_Properties(properties)
    , m_strName(desc.name)
    , m_strClassName(desc.className)
    , m_pLayoutParent(desc.parent)
{
}

// Properties

std::string hxWidget::GetPropertyByName(std::string_view name)
{
    return GetProperty(FindProperty(name));
}

int hxWidget::GetPropertyIntByName(std::string_view name)
{
    return GetPropertyInt(FindProperty(name));
}

float hxWidget::GetPropertyFloatByName(std::string_view name)
{
    return GetPropertyFloat(FindProperty(name));
}

Color hxWidget::GetPropertyColorByName(std::string_view name)
{
    return hxParseColorProperty(GetPropertyByName(name));
}

void hxWidget::SetPropertyByName(std::string_view name, std::string_view text, int flags)
{
    SetProperty(FindProperty(name), text, flags);
}

void hxWidget::SetPropertyIntByName(std::string_view name, int value, int flags)
{
    SetPropertyInt(FindProperty(name), value, flags);
}

void hxWidget::SetPropertyFloatByName(std::string_view name, float value, int flags)
{
    SetPropertyFloat(FindProperty(name), value, flags);
}

void hxWidget::SetPropertyColorByName(std::string_view name, Color value, int flags)
{
    SetPropertyByName(name, hxFormatProperty(value), flags);
}

int hxWidget::FindProperty(std::string_view name) const
{
    // A linear search, so each access by name costs a walk through the table; if a name stood
    // there twice, the first entry would win. Callers may pass the -1 straight on, since
    // GetPropertyInfo turns it into null.
    for (size_t index = 0; index < m_Properties.size(); ++index) {
        if (m_Properties[index].name == name)
            return int(index);
    }
    return -1;
}

int hxWidget::GetPropertyCount() const
{
    return int(m_Properties.size());
}

const hxPropertyInfo* hxWidget::GetPropertyInfo(int index) const
{
    return index >= 0 && index < GetPropertyCount() ? &m_Properties[index] : nullptr;
}

const char* hxWidget::GetPropertyName(int index) const
{
    const hxPropertyInfo* property = GetPropertyInfo(index);
    // The pointer is handed out as a C string, so the names in a property table must be
    // null-terminated.
    return property ? property->name.data() : "";
}

std::string hxWidget::GetProperty(int index)
{
    const hxPropertyInfo* property = GetPropertyInfo(index);
    return property ? hxFormatProperty(property->read(*this), property->fiveDecimals) : std::string();
}

int hxWidget::GetPropertyInt(int index)
{
    return Fw::ParseInt(GetProperty(index));
}

float hxWidget::GetPropertyFloat(int index)
{
    return hxParseFloatProperty(GetProperty(index));
}

// A customSet replaces the whole read, parse and write, so such a property is reported only if its
// setter sees to that itself, for instance through an Apply method. afterWrite follows either
// route, even when the value has stayed the same.
void hxWidget::SetProperty(int index, std::string_view text, int flags)
{
    const hxPropertyInfo* property = GetPropertyInfo(index);
    if (!property)
        return;
    if (property->customSet)
        property->customSet(*this, index, text, flags);
    else
        ParseAndWrite(*property, index, text, flags);
    if (property->afterWrite)
        property->afterWrite(*this, flags);
}

// The kind of value that `read` returns picks the parser, not the table's `type`. If it returns
// the int 5 and the text is "12", ApplyIntProperty gets 5 and "12", and its answer 12 is written.
// The report goes out while that answer is being computed, so a receiver that reads the property
// back still sees 5.
void hxWidget::ParseAndWrite(const hxPropertyInfo& property, int index, std::string_view text, int flags)
{
    const hxPropertyValue old = property.read(*this);
    if (const auto* number = std::get_if<int>(&old))
        property.write(*this, ApplyIntProperty(index, *number, text, flags));
    else if (const auto* color = std::get_if<Color>(&old))
        property.write(*this, ApplyColorProperty(index, *color, text, flags));
    else if (const auto* fraction = std::get_if<float>(&old))
        property.write(*this, ApplyFloatProperty(index, *fraction, text, flags));
    else
        property.write(*this, ApplyStringProperty(index, std::get<std::string>(old), text, flags));
}

void hxWidget::SetPropertyInt(int index, int value, int flags)
{
    SetProperty(index, std::to_string(value), flags);
}

void hxWidget::SetPropertyFloat(int index, float value, int flags)
{
    SetProperty(index, hxFormatShortest(value), flags);
}

// Returns `value` unchanged; the broadcast is a side effect on its way to the write. A forced
// report goes out for an equal value too, but not outside editor mode or for a property that is
// not marked as reported.
template <class Value>
Value hxWidget::Reported(int index, const Value& old, Value value, int flags)
{
    const bool isNews = value != old || (flags & hxPropertyFlag::kForceReport);
    if (IsEditorMode() && isNews && m_Properties[index].reported) {
        // The variant's index is taken as the type number, so the alternatives of hxPropertyValue
        // must stand in the order of hxPropertyType: an int has to give 1.
        const auto type = hxPropertyType(hxPropertyValue(value).index());
        // The message carries bare pointers, so both texts are kept in locals that live until the
        // broadcast returns.
        const std::string oldText = hxFormatProperty(old, true);
        const std::string newText = hxFormatProperty(value, true);
        const int reportFlags = flags | (IsSelected() ? hxPropertyFlag::kSelected : 0);
        hxBroadcast(hxPropertyChangedMessage{{hxMessageCode::PropertyChanged},
                                             type,
                                             m_strName.c_str(),
                                             GetPropertyName(index),
                                             oldText.c_str(),
                                             newText.c_str(),
                                             reportFlags});
    }
    return value;
}

std::string hxWidget::ApplyStringProperty(int index, const std::string& old, std::string_view text, int flags)
{
    return Reported(index, old, std::string(text), flags);
}

int hxWidget::ApplyIntProperty(int index, int old, std::string_view text, int flags)
{
    return Reported(index, old, hxParseIntProperty(text), flags);
}

Color hxWidget::ApplyColorProperty(int index, Color old, std::string_view text, int flags)
{
    return Reported(index, old, hxParseColorProperty(text), flags);
}

float hxWidget::ApplyFloatProperty(int index, float old, std::string_view text, int flags)
{
    return Reported(index, old, hxParseFloatProperty(text), flags);
}

// Place and size

int hxWidget::GetZOrder() const
{
    return m_FrameworkPart.m_iZOrder;
}

// Even for the same value the widget leaves the tree and comes back on top of its equals, which releases the mouse.
void hxWidget::ChangeZOrder(int zOrder)
{
    // Both facts are noted before LeaveTree, because its callbacks can change them. A child that
    // has lost its parent meanwhile must not go on to EnterTree, which would add it to the top
    // level.
    const bool wasInTree = m_FrameworkPart.GetContainer() != nullptr;
    const bool wasChild = m_pLayoutParent != nullptr;
    LeaveTree();
    m_FrameworkPart.m_iZOrder = zOrder;

    // The release may have run a callback that deleted the widget or its parent.
    if (wasInTree && m_Life == Life::Registered && wasChild == (m_pLayoutParent != nullptr))
        EnterTree();
}

void hxWidget::EnterTree()
{
    // A child goes into its parent's framework part, a widget without a parent into the
    // application's widget manager.
    if (m_pLayoutParent)
        m_pLayoutParent->m_FrameworkPart.AddWidget(m_FrameworkPart);
    else
        gHxLayoutManager->GetApp().GetWidgetManager().AddWidget(m_FrameworkPart);
}

void hxWidget::LeaveTree()
{
    // Does nothing for a widget that is in no container, so it may be called repeatedly.
    if (Fw::WidgetContainer* container = m_FrameworkPart.GetContainer())
        container->RemoveWidget(m_FrameworkPart);
}

void hxWidget::MoveTo(hxVec2 position)
{
    // Written as properties, not through SetLeft and SetTop, so that custom setters, afterWrite
    // and the editor's reports take part.
    SetPropertyFloatByName("Left", position.x);
    SetPropertyFloatByName("Top", position.y);
}

hxVec2 hxWidget::GetCentre() const
{
    return {m_fLeft + float(GetWidth()) / 2, m_fTop + float(GetHeight()) / 2};
}

int hxWidget::GetWidth() const
{
    return m_FrameworkPart.m_iWidth;
}

int hxWidget::GetHeight() const
{
    return m_FrameworkPart.m_iHeight;
}

int hxWidget::GetRight() const
{
    // The sum is truncated, not the left edge alone: 10.6 and a width of 5 give 15.
    return TruncToInt(m_fLeft + float(GetWidth()));
}

int hxWidget::GetBottom() const
{
    return TruncToInt(m_fTop + float(GetHeight()));
}

void hxWidget::SetLeft(float left)
{
    // The layout place is stored first, since UpdatePosition computes the window place from it.
    m_fLeft = left;
    UpdatePosition();
}

void hxWidget::SetTop(float top)
{
    m_fTop = top;
    UpdatePosition();
}

void hxWidget::SetWidth(int width)
{
    // Position and height are passed back as they are, so only the width changes. A width of
    // 2,000,000 is cut to 1,000,000; a negative one stays negative.
    m_FrameworkPart.Resize(m_FrameworkPart.m_fX, m_FrameworkPart.m_fY, LimitSize(width), GetHeight());
}

void hxWidget::SetHeight(int height)
{
    m_FrameworkPart.Resize(m_FrameworkPart.m_fX, m_FrameworkPart.m_fY, GetWidth(), LimitSize(height));
}

float hxWidget::GetLayerOffsetX() const
{
    return gHxLayoutManager->GetLayerOffsetX(m_iLayer);
}

float hxWidget::GetLayerOffsetY() const
{
    return gHxLayoutManager->GetLayerOffsetY(m_iLayer);
}

void hxWidget::UpdatePosition()
{
    // With a left of 100, a layer offset of 20 and a margin of 40, the framework part stands at x
    // = 160. The margin applies to x only. The sum is stored, not recomputed at each draw, so it
    // has to be renewed when the offset or margin changes.
    m_FrameworkPart.Move(GetLayerOffsetX() + m_fLeft + float(hxGetScreenMarginX()), GetLayerOffsetY() + m_fTop);
}

Fw::ScaledPosition hxWidget::GetScaledPosition() const
{
    return m_FrameworkPart.GetScaledPosition();
}

hxZoom hxWidget::GetZoom() const
{
    // The default zoom has a scale of 1, and with it Apply leaves a position where it is.
    if (m_iLayer != 0)
        return {};
    const Fw::ScreenScale zoom = gHxLayoutManager->GetApp().GetScreenScale();
    return {{zoom.pointX, zoom.pointY}, zoom.scale};
}

// The zoom moves the widget's centre; it is for the widget to draw itself larger about it.
Fw::ScaledPosition hxWidget::GetZoomedPosition() const
{
    const Fw::Widget& part = m_FrameworkPart;
    const hxVec2 corner{part.m_fX + part.m_fOffsetX, part.m_fY + part.m_fOffsetY};
    const hxZoom zoom = GetZoom();
    if (zoom.scale == 1)
        return {corner.x, corner.y, 1};

    // Halves are whole pixels: a size of 41 by 20 gives (20, 10). With the corner at (100, 100)
    // and a zoom of 2 about (0, 0), the centre goes from (120, 110) to (240, 220) and the corner
    // returned is (220, 210).
    const hxVec2 half = hxToVec2({GetWidth() / 2, GetHeight() / 2});
    const hxVec2 zoomed = zoom.Apply(corner + half) - half;
    return {zoomed.x, zoomed.y, zoom.scale};
}

// Drawing

void hxWidget::ClipToLayer(Fw::Graphics& g) const
{
    // The clip is relative to the widget, so the widget's place is taken off the layer's
    // rectangle. The margin comes off that place first: with view.x = 0, position.x = 140 and a
    // margin of 40, the clip starts at -100.
    const Fw::ScaledPosition position = GetScaledPosition();
    const TRect view = gHxLayoutManager->GetLayerRect(m_iLayer);
    g.ClipRect(SaturateToInt(int64_t(view.x) - TruncToInt(position.x - float(hxGetScreenMarginX()))),
               SaturateToInt(int64_t(view.y) - TruncToInt(position.y)), TruncToInt(float(view.width) * position.scale),
               TruncToInt(float(view.height) * position.scale));
}

void hxWidget::HandleDraw(Fw::Graphics& g)
{
    DrawContentAndFlash(g);
    DeferSelectionFrame();
}

void hxWidget::DrawContentAndFlash(Fw::Graphics& g)
{
    if (m_Editor.hidden && IsEditorMode())
        return;
    DrawContent(g);
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    // Deselecting does not clear the tick, so a flash that has begun runs to its end.
    if (m_Editor.selectedAtTick && Ticks() - *m_Editor.selectedAtTick < kFlashMilliseconds) {
        g.m_Color = kFlashColor;
        g.FillRect(0, 0, GetWidth(), GetHeight());
    }
}

void hxWidget::DeferSelectionFrame()
{
    // The frame is only requested here, and has to be requested at every draw; HandleDrawOverlay
    // paints it later.
    if (IsSelected() && IsEditorMode())
        m_FrameworkPart.DeferOverlay(kSelectionFramePriority);
}

void hxWidget::HandleDrawOverlay(Fw::Graphics& g)
{
    DrawContentOverlay(g);
    // Checked again, because a widget's own content may ask for the overlay without being
    // selected.
    if (IsSelected()) {
        g.m_Color = kSelectionColor;
        g.DrawRect(0, 0, GetWidth() - 1, GetHeight() - 1);
    }
    if (gAnimationManager->ShowsPaths())
        DrawAnimationPath(g);
}

void hxWidget::DrawAnimationPath(Fw::Graphics& g)
{
    std::vector<AnimationPathPoint> path;
    gAnimationManager->RecordWidgetPath(m_strName, &path);

    // A copy, so that the clip, origin and colour of `g` stay as they were. The path is in window
    // coordinates and leaves the widget's bounds, hence the clip to the whole destination and the
    // shift back by the widget's place.
    Fw::Graphics window(g);
    window.m_ClipRect = window.m_pDestination->GetRect();
    window.Translate(-m_FrameworkPart.m_fX, -m_FrameworkPart.m_fY);
    window.m_Color = kSelectionColor;
    // Starts at 1, so a path of no points or one point draws no line.
    for (size_t i = 1; i < path.size(); ++i)
        window.DrawLine(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y);
    // The marks come after the lines in order to lie on top. A key is green, other points are
    // white, and a step key gets a second, larger box.
    for (const AnimationPathPoint& point : path) {
        window.m_Color = point.onKey ? hxGreen : Color::White;
        DrawBoxAround(window, point.x, point.y, 1);
        if (point.onKey && point.stepKey)
            DrawBoxAround(window, point.x, point.y, 2);
    }
}

// The mouse

void hxWidget::RunCallback(std::string_view name, hxCallbackArgs event)
{
    // `event` is this call's own copy, and the handler gets a pointer to it as void*. The pointer
    // is good only until the handler returns.
    event.widget = this;
    hxRegisterCallback::Run(name, &event);
}

void hxWidget::LogMouseDown(int x, int y) const
{
    Fw::OutputDebug("MouseDown: %s, %s (%d:%d)\n", m_strClassName.c_str(), m_strName.c_str(), x, y);
}

void hxWidget::HandleMouseDown(int x, int y, Fw::MouseButton button, int clickCount)
{
    // A deleted widget exists until the next safe point, so mouse calls can still reach it; the
    // Handle methods for the mouse drop them.
    if (IsDeleted())
        return;
    if (!IsEditorMode())
        return OnClick(x, y, button, clickCount);
    // The window point of the press starts the drag: HandleMouseDrag measures its first step from
    // here.
    m_Editor.lastDragPoint = SendMouseMessage(hxMessageCode::EditorMouseDown, x, y, button, clickCount);
}

void hxWidget::HandleMouseUp(int x, int y, Fw::MouseButton button, int clickCount)
{
    if (IsDeleted())
        return;
    if (!IsEditorMode())
        return OnMouseUp(x, y, button, clickCount);
    SendMouseMessage(hxMessageCode::EditorMouseUp, x, y, button, clickCount);
    // Ends the drag; without a new press, further drags in the editor are ignored.
    m_Editor.lastDragPoint.reset();
}

void hxWidget::HandleMouseDrag(int x, int y)
{
    if (IsDeleted())
        return;
    if (!IsEditorMode())
        return OnMouseDrag(x, y);
    if (!m_Editor.lastDragPoint)
        return;

    // Measured in the window, because the drag may move the widget itself and with it the origin
    // of x and y. With the last point at x = 100, the widget at 80.5 and x = 23, the position is
    // 103.5: the step sent is 3 and the next one counts from 103.
    const hxVec2 position = ToWindow(x, y);
    const TPoint point = hxTruncate(position);
    const TPoint step = hxTruncate(position - hxToVec2(*m_Editor.lastDragPoint));
    m_Editor.lastDragPoint = point;
    hxBroadcast(hxDragMessage{{hxMessageCode::EditorDrag}, step.x, step.y, point.x, point.y});
}

void hxWidget::HandleMouseMove(int x, int y)
{
    if (!IsDeleted())
        OnMouseMove(x, y);
}

void hxWidget::HandleHover(bool hover)
{
    // Stored even for a deleted widget, so IsHovered stays true to the last call; only the hooks
    // are skipped.
    m_bHover = hover;
    if (IsDeleted())
        return;
    if (hover)
        OnMouseEnter();
    else
        OnMouseLeave();
}

hxVec2 hxWidget::ToWindow(int x, int y) const
{
    return {m_FrameworkPart.m_fX + float(x), m_FrameworkPart.m_fY + float(y)};
}

TPoint hxWidget::SendMouseMessage(hxMessageCode code, int x, int y, Fw::MouseButton button, int clickCount)
{
    const TPoint screen = hxTruncate(ToWindow(x, y));
    // The added half rounds a positive layout point to the nearest pixel: a left of 10.6 and x = 5
    // give 16. The screen point is cut off without rounding.
    const TPoint layout = hxTruncate(GetPosition() + hxToVec2({x, y}) + hxVec2{0.5f, 0.5f});
    hxBroadcast(hxMouseMessage{{code}, screen.x, screen.y, int(button), clickCount, hxIsKeyDown(), layout.x, layout.y});
    return screen;
}

// The editor's messages

int hxWidget::OnMessage(const hxMessage& message)
{
    // Apart from the marquee, whose answer comes from the virtual SelectInRect, the result is 0,
    // so delivery goes on to the next receiver.
    switch (message.code) {
    case hxMessageCode::MarqueeSelect: return SelectInRect(message.As<hxMarqueeMessage>());
    case hxMessageCode::Move: MoveBy(message.As<hxMoveMessage>().dx, message.As<hxMoveMessage>().dy); break;
    case hxMessageCode::Select: SetSelected(message.As<hxSelectMessage>().mode); break;
    case hxMessageCode::DescribeProperties: DescribeProperties(); break;
    case hxMessageCode::ReportWidgets: SendReport(); break;
    case hxMessageCode::DeleteWidget: gHxLayoutManager->DeleteWidget(m_strName); break;
    case hxMessageCode::SetHidden: Lock(m_Editor.hidden, message.As<hxFlagMessage>().flag); break;
    case hxMessageCode::SetFrozen: Lock(m_Editor.frozen, message.As<hxFlagMessage>().flag); break;
    case hxMessageCode::SetProperty: {
        const auto& request = message.As<hxSetPropertyMessage>();
        SetPropertyByName(request.property, request.value, request.flags);
        break;
    }
    default: break;
    }
    return 0;
}

void hxWidget::SetSelected(hxSelectMode mode)
{
    // Besides Toggle, only the mode opposite to the present state counts. Selecting a selected
    // widget neither restarts the flash nor broadcasts again.
    const bool changes = mode == hxSelectMode::Toggle || mode == (IsSelected() ? hxSelectMode::Off : hxSelectMode::On);
    if (!changes)
        return;
    m_Editor.selected = !m_Editor.selected;
    if (m_Editor.selected)
        m_Editor.selectedAtTick = Ticks();
    hxBroadcast(hxNameMessage{{IsSelected() ? hxMessageCode::Selected : hxMessageCode::Deselected}, m_strName.c_str()});
}

// `lock` is one of the flags in m_Editor. Setting it also drops the selection; clearing it does
// not bring the selection back.
void hxWidget::Lock(bool& lock, bool locked)
{
    lock = locked;
    if (locked)
        SetSelected(hxSelectMode::Off);
}

bool hxWidget::IsLockedInEditor() const
{
    // Outside editor mode the two flags have no effect, though they keep their values.
    return IsEditorMode() && (m_Editor.frozen || m_Editor.hidden);
}

int hxWidget::SelectInRect(const hxMarqueeMessage& marquee)
{
    // A hit changes no selection here; the widget merely answers with its report. The area is
    // compared with the framework part's rectangle, not with the layout place.
    const TRect area{marquee.x, marquee.y, marquee.width, marquee.height};
    if (!IsLockedInEditor() && area.Intersects(m_FrameworkPart.GetRect()))
        SendReport();
    return 0;
}

void hxWidget::MoveBy(int dx, int dy)
{
    if (IsLockedInEditor())
        return;
    // The new place goes through the property table as text, so that the editor hears of the move
    // as of any other write.
    SetPropertyByName("Left", hxFormatProperty(m_fLeft + float(dx)));
    SetPropertyByName("Top", hxFormatProperty(m_fTop + float(dy)));
}

void hxWidget::DescribeProperties()
{
    // Sends one message for each entry, in table order; `value` has to live through the broadcast,
    // which passes only its pointer.
    for (int index = 0; index < GetPropertyCount(); ++index) {
        const std::string value = GetProperty(index);
        hxBroadcast(hxPropertyDescriptionMessage{
            {hxMessageCode::PropertyDescription}, GetPropertyName(index), m_Properties[index].type, value.c_str()});
    }
}

void hxWidget::SendReport()
{
    // A null parent name marks a widget at the top level.
    const char* parentName = m_pLayoutParent ? m_pLayoutParent->m_strName.c_str() : nullptr;
    hxBroadcast(hxWidgetReportMessage{{hxMessageCode::WidgetReport},
                                      m_strName.c_str(),
                                      parentName,
                                      m_Editor.selected,
                                      m_Editor.hidden,
                                      m_Editor.frozen,
                                      uint8_t(GetZOrder())});
}
