/*
 * Carries a widget's changes of state out to the tree and the manager: a change of visibility or
 * place updates the fields, marks what must be redrawn and has the mouse tested again where the
 * pointer may be over something else. Marks climb through the container, while focus, cursor and
 * overlays go through the manager and are skipped without one. Order matters in these setters,
 * because marks are worked out from the rectangle and visibility of the moment. The rest turns
 * input into hooks, keeps the colour table and places text.
 */
#include "framework/widgets/Widget.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Keys.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace Fw {

namespace {

// The Graphics belongs to the caller, so the flag is forced on only while `write` runs and then
// gets its earlier value back.
template <class Write>
int WithColorCodes(Graphics& g, Write write)
{
    const bool before = std::exchange(g.m_bWriteColoredString, true);
    const int result = write();
    g.m_bWriteColoredString = before;
    return result;
}

} // namespace

Widget::~Widget()
{
    // This must happen while the Widget part still exists, since removal detaches it. The base
    // destructor then lets go of the children.
    if (m_pContainer)
        m_pContainer->RemoveWidget(*this);
}

void Widget::DetachFromManager()
{
    // Kept in a local because the callbacks below may clear m_pManager, while RemovedFromManager
    // still needs the manager.
    WidgetManager* manager = m_pManager;
    if (!manager)
        return;

    // While this is set, GetWidgetAtHelper passes over the widget and its subtree. Putting back
    // the earlier value, not false, keeps the mark of an outer call when a callback leads here
    // again.
    const bool wasDetaching = std::exchange(m_bDetaching, true);
    ForEachChild([](Widget& child) { child.DetachFromManager(); });
    manager->ForgetWidget(*this);
    // Being left, released and unfocused runs callbacks, which may have done the rest.
    if (m_pManager) {
        // The hook runs with m_pManager still set. RemoveWidget unlinks the widget only after
        // this, since MarkDirtyFull needs its place among the siblings to find what it covered.
        RemovedFromManager(*manager);
        MarkDirtyFull();
        m_pManager = nullptr;
    }
    m_bDetaching = wasDetaching;
}

void Widget::SetVisible(bool visible)
{
    if (m_bVisible == visible)
        return;
    m_bVisible = visible;
    if (visible) {
        // A hidden widget keeps its mark, which would stop the new one from reaching its container and neighbours.
        m_bDirty = false;
        MarkDirty();
    } else {
        MarkDirtyFull();
    }
    if (m_pManager)
        m_pManager->RehupMouse();
}

void Widget::SetDisabled(bool disabled)
{
    if (m_bDisabled == disabled)
        return;
    m_bDisabled = disabled;
    if (disabled && m_pManager)
        m_pManager->DisableWidget(*this);
    MarkDirty();
    if (!disabled && m_pManager) {
        const TPoint mouse = m_pManager->GetLastMouse();
        if (Contains(mouse.x, mouse.y))
            m_pManager->MousePosition(mouse.x, mouse.y);
    }
}

void Widget::Resize(float x, float y, int width, int height)
{
    if (x == m_fX && y == m_fY && width == m_iWidth && height == m_iHeight)
        return;
    const TRect before = GetInsetRect();
    // This must come before the fields change, as overlaps are taken from the current rectangle.
    // It redraws what the widget uncovers at the old place.
    MarkDirtyFull();
    m_fX = x;
    m_fY = y;
    m_iWidth = width;
    m_iHeight = height;
    // The mark for the old place would stop the one for the new place from reaching the neighbours there.
    m_bDirty = false;
    MarkDirty();
    if (m_pManager && MayHaveMovedUnderThePointer(before))
        m_pManager->RehupMouse();
}

// What the pointer is over can change only where this widget lay or lies now. A widget with children takes them along,
// wherever they are. Screen and hit-test coordinates are rounded differently, by at most a pixel at each level, and
// the margin allows for that. Animations move many widgets each frame, and most lie far from the pointer.
bool Widget::MayHaveMovedUnderThePointer(const TRect& before) const
{
    if (!m_Children.empty() || !m_pContainer)
        return true;
    // One pixel, plus one for each ancestor: a widget in a panel in the root has two, so the
    // margin is 3. For an area from 100 of length 50, pointer positions 97 to 152 then count as
    // near.
    int margin = 1;
    for (const WidgetContainer* level = m_pContainer; level; level = level->GetContainer())
        ++margin;
    const TPoint pointer = m_pContainer->FromScreen(m_pManager->GetLastMouse());
    // Layouts may place widgets at the ends of the range of int.
    const auto isNear = [&](const TRect& area) {
        const auto within = [margin](int64_t at, int64_t from, int64_t length) {
            return at >= from - margin && at < from + length + margin;
        };
        return within(pointer.x, area.x, area.width) && within(pointer.y, area.y, area.height);
    };
    return isNear(before) || isNear(GetInsetRect());
}

void Widget::ResizeRect(const TRect& rect)
{
    Resize(float(rect.x), float(rect.y), rect.width, rect.height);
}

void Widget::Move(float x, float y)
{
    Resize(x, y, m_iWidth, m_iHeight);
}

bool Widget::Contains(int x, int y) const
{
    return float(x) >= m_fX && float(x) < m_fX + float(m_iWidth) && float(y) >= m_fY
           && float(y) < m_fY + float(m_iHeight);
}

TRect Widget::GetInsetRect() const
{
    const Insets& insets = m_MouseInsets;
    // A left inset moves the edge and also narrows the rectangle: x 10, width 100, left 5 and
    // right 3 give x 15 and width 92.
    return {TruncToInt(m_fOffsetX + m_fX + float(insets.left)), TruncToInt(m_fOffsetY + m_fY + float(insets.top)),
            m_iWidth - insets.right - insets.left, m_iHeight - insets.bottom - insets.top};
}

void Widget::SetColor(int index, const Color& color)
{
    if (index < 0)
        return;
    const Color value = color; // it may be an entry of the table that is about to grow
    // Taking the larger size keeps existing entries: with 2 colours, index 4 grows the table to 5
    // and leaves 2 and 3 black.
    m_vColors.resize(std::max(m_vColors.size(), size_t(index) + 1), Color::Black);
    m_vColors[index] = value;
    MarkDirty();
}

void Widget::SetColorsRGBA(std::span<const Color> colors)
{
    m_vColors.clear();
    for (int index = 0; const Color& color : colors)
        SetColor(index++, color);
    // Covers an empty span, for which SetColor never runs though the table was cleared.
    MarkDirty();
}

void Widget::SetColorsRGB(std::span<const Color> colors)
{
    std::vector<Color> opaque;
    for (const Color& color : colors)
        opaque.emplace_back(color.red, color.green, color.blue);
    SetColorsRGBA(opaque);
}

Color Widget::GetColorOr(int index, const Color& fallback) const
{
    // The cast turns a negative index into a huge one, so it gets the fallback too.
    return size_t(index) < m_vColors.size() ? m_vColors[index] : fallback;
}

const Color& Widget::GetColorRef(int index) const
{
    return size_t(index) < m_vColors.size() ? m_vColors[index] : Color::Black;
}

void Widget::DeferOverlay(int priority)
{
    if (m_pManager)
        m_pManager->m_Overlays.Add(*this, priority);
}

void Widget::UpdateCursor(bool)
{
    ReapplyCursor();
}

void Widget::KeyDown(int key)
{
    if (key != Os::Key::Tab || !m_pManager)
        return;
    if (Widget* target = IsKeyHeld(Os::Key::Shift) ? m_pTabPrevious : m_pTabNext)
        m_pManager->SetFocus(target);
}

void Widget::MouseDownClicks(int x, int y, int clickCode)
{
    const MouseClick click = MouseClick::Decode(clickCode);
    MouseDown(x, y, click.button, click.count);
}

void Widget::MouseUpClicks(int x, int y, int clickCode)
{
    const MouseClick click = MouseClick::Decode(clickCode);
    // Runs first and must leave the widget alive, as MouseUp is called on it next.
    MouseUpAt(x, y);
    MouseUp(x, y, click.button, click.count);
}

TRect Widget::WriteCenteredLine(Graphics& g, int y, std::string_view text) const
{
    if (!g.m_pFont)
        return {};
    const int width = g.m_pFont->StringWidth(text);
    const int x = GetJustifiedX(width, Justification::Centre);
    g.DrawString(text, x, y);
    return {x, y - g.m_pFont->GetAscent(), width, g.m_pFont->GetHeight()};
}

TRect Widget::WriteCenteredLineShadow(Graphics& g, int y, std::string_view text, const Color& textColor,
                                      const Color& shadowColor, TPoint shadowOffset) const
{
    if (!g.m_pFont)
        return {};
    const int x = GetJustifiedX(g.m_pFont->StringWidth(text), Justification::Centre);
    g.m_Color = shadowColor;
    g.DrawString(text, x + shadowOffset.x, y + shadowOffset.y);
    g.m_Color = textColor;
    const TRect area = WriteCenteredLine(g, y, text);
    // The union of text and shadow: an area at 40, 8 of 60 by 15 with offset 2, -1 becomes 40, 7
    // of 62 by 16.
    return {area.x + std::min(shadowOffset.x, 0), area.y + std::min(shadowOffset.y, 0),
            area.width + std::abs(shadowOffset.x), area.height + std::abs(shadowOffset.y)};
}

int Widget::WriteString(Graphics& g, std::string_view text, int x, int y, int width, Justification justification,
                        bool drawString, int offset, int length)
{
    return WithColorCodes(g,
                          [&] { return g.WriteString(text, x, y, width, justification, drawString, offset, length); });
}

int Widget::WriteWordWrapped(Graphics& g, const TRect& rect, std::string_view text, int lineSpacing,
                             Justification justification)
{
    return WithColorCodes(g, [&] { return g.WriteWordWrapped(text, rect, lineSpacing, justification); });
}

int Widget::GetWordWrappedHeight(Graphics& g, int width, std::string_view text, int lineSpacing)
{
    return g.GetWordWrappedHeight(width, text, lineSpacing);
}

int Widget::GetNumDigits(int number)
{
    return int(std::to_string(std::max(number, 0)).size());
}

void Widget::WriteNumberFromStrip(Graphics& g, int number, int x, int y, Image& strip, int spacing)
{
    const int cellWidth = strip.m_iWidth / 10;
    for (const char digit : std::to_string(std::max(number, 0))) {
        Graphics cell(g);
        cell.ClipRect(x, y, cellWidth, strip.m_iHeight);
        // Shifts the whole strip so that the digit's cell falls in the clip: with cells 10 wide, a
        // 7 at x 50 draws the strip at -20 and shows its columns 70 to 79.
        cell.DrawImage(&strip, x - (digit - '0') * cellWidth, y);
        x += cellWidth + spacing;
    }
}

int Widget::GetJustifiedX(int textWidth, Justification justification, int margin) const
{
    switch (justification) {
    // A widget 100 wide and a text of 40 give 30. A wider text than the widget can start at a
    // negative x.
    case Justification::Centre: return (m_iWidth - textWidth) / 2;
    case Justification::Right: return m_iWidth - textWidth - margin;
    default: return margin;
    }
}

void Widget::ReapplyCursor() const
{
    if (m_pManager)
        m_pManager->GetHost().ReapplyCursor();
}

bool Widget::IsKeyHeld(int key) const
{
    return m_pManager && m_pManager->IsKeyDown(key);
}

std::unique_ptr<Font> Widget::CreateDefaultFont(int pointSize) const
{
    return m_pManager ? m_pManager->GetHost().CreateDefaultFont(pointSize) : nullptr;
}

} // namespace Fw
