/*
 * Holds the rows of one column, draws the visible ones and turns pointer events into a hilited and
 * a selected row. Changes that concern a whole row run through ChangeColumns, so linked columns
 * stay in step, while SetLine touches this column alone. Moving the pointer sets the hilited row
 * and a press acts on that row, whatever its own coordinates. The scroll bar gets the row count
 * and page size from here, and ScrollPosition takes in the position that drawing and hit testing
 * share.
 */
#include "framework/widgets/ListWidget.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/ScrollBar.h"
#include "framework/widgets/WidgetManager.h"

#include <numeric>

namespace Fw {

namespace {

constexpr int kMargin = 4;
constexpr int kHeightWithoutFont = 10;
constexpr double kWheelLines = 5;
// In the order of ColorIndex, so a new index needs its colour at the same place here.
constexpr Color kDefaultColors[] = {Color::White, Color::White, Color::Black, {0, 192, 0}, {0, 0, 128}, Color::White};

// Without a zero byte, find gives npos and substr keeps the whole text. The view points into the
// argument's storage.
std::string_view UpToZeroByte(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

int HeightOf(Font* font)
{
    return font ? font->GetHeight() : kHeightWithoutFont;
}

} // namespace

ListWidget::ListWidget()
{
    SetColorsRGB(kDefaultColors);
}

// Climbs to the first column before walking down, so the call may be made on any column. The links
// must not form a ring, or neither loop would end.
template <class Change>
void ListWidget::ChangeColumns(Change change)
{
    ListWidget* column = this;
    while (column->m_pParentList)
        column = column->m_pParentList;
    for (; column; column = column->m_pChildList) {
        change(*column);
        column->MarkDirty();
    }
}

// Rows

bool ListWidget::HasLine(int index) const
{
    return index >= 0 && index < GetLineCount();
}

std::string ListWidget::GetStringAt(int index) const
{
    return HasLine(index) ? m_vLines[index].text : "";
}

int ListWidget::GetLineIdx(std::string_view text) const
{
    for (int index = 0; index < GetLineCount(); ++index) {
        if (UpToZeroByte(m_vLines[index].text) == UpToZeroByte(text))
            return index;
    }
    return kNoLine;
}

int ListWidget::AddLine(std::string_view text, bool sorted)
{
    // An unsorted row starts at the end and skips the loop. A sorted one passes every leading row
    // that is not greater, so adding "b" to "a", "b", "c" gives index 2, after its equal. This
    // relies on the rows being in ascending order already, and compares text: "10" comes before
    // "9".
    int index = sorted ? 0 : GetLineCount();
    while (index < GetLineCount() && UpToZeroByte(m_vLines[index].text) <= UpToZeroByte(text))
        ++index;
    ChangeColumns([&](ListWidget& column) {
        const Line line{std::string(&column == this ? text : "-"), GetColorRef(kTextColor)};
        // A column shorter than the index gets the row at its end instead of an insertion out of
        // range.
        column.m_vLines.insert(column.m_vLines.begin() + std::min(index, column.GetLineCount()), line);
    });
    UpdateScrollRange();
    return index;
}

void ListWidget::SetLine(int index, std::string_view text)
{
    if (!HasLine(index))
        return;
    m_vLines[index].text = text;
    MarkDirty();
}

void ListWidget::RemoveLine(int index)
{
    if (HasLine(index)) {
        ChangeColumns([&](ListWidget& column) {
            if (column.HasLine(index))
                column.m_vLines.erase(column.m_vLines.begin() + index);
        });
    }
    UpdateScrollRange();
}

void ListWidget::RemoveAll()
{
    // Clears the marks directly rather than through SetHilite, so no listener hears of the lost
    // hilite.
    ChangeColumns([](ListWidget& column) {
        column.m_vLines.clear();
        column.m_iHilitedLine = kNoLine;
        column.m_iSelectedLine = kNoLine;
    });
    UpdateScrollRange();
}

// Joins the keys of this column and those after it; columns before it don't count. With a pad
// width of 3, "7" becomes "007", while "1234" stays whole. The size is cast to int because an
// unsigned difference would wrap instead of going negative.
std::string ListWidget::GetSortKey(int index) const
{
    std::string key = GetStringAt(index);
    key.insert(0, std::max(m_iSortPadWidth - int(key.size()), 0), '0');
    if (!m_pChildList)
        return key;
    const std::string childKey = m_pChildList->GetSortKey(index);
    return m_bChildKeyFirst ? childKey + key : key + childKey;
}

// Sorts row numbers instead of rows, so that one order can be applied to all columns: "c", "a",
// "b" ascending gives 1, 2, 0. The keys are built beforehand, as they draw on several columns. The
// selected and hilited indices are not moved along with their rows.
void ListWidget::Sort(bool ascending)
{
    std::vector<int> order(m_vLines.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::string> keys;
    keys.reserve(order.size());
    for (const int row : order)
        keys.push_back(GetSortKey(row));
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });

    ChangeColumns([&](ListWidget& column) {
        // A shorter column would be read past its end, so it stays unsorted. A longer one keeps
        // its surplus rows in place.
        if (column.m_vLines.size() < order.size())
            return;
        // The copy is needed because rows are overwritten while later ones still have to be read.
        const std::vector<Line> unsorted = column.m_vLines;
        for (size_t row = 0; row < order.size(); ++row)
            column.m_vLines[row] = unsorted[order[row]];
    });
}

void ListWidget::SetColor(std::string_view text, const Color& color)
{
    SetLineColor(GetLineIdx(text), color);
}

void ListWidget::SetLineColor(int index, const Color& color)
{
    if (!HasLine(index))
        return;
    ChangeColumns([&](ListWidget& column) {
        if (column.HasLine(index))
            column.m_vLines[index].color = color;
    });
}

void ListWidget::ResetLineColors()
{
    // Each column takes the text colour of the list the call was made on, not its own.
    ChangeColumns([&](ListWidget& column) {
        for (Line& line : column.m_vLines)
            line.color = GetColorRef(kTextColor);
    });
}

// The index is not checked; one that matches no row, such as kNoLine, simply draws no selection.
void ListWidget::SetSelect(int index)
{
    ChangeColumns([&](ListWidget& column) { column.m_iSelectedLine = index; });
}

void ListWidget::SetHilite(int index)
{
    ChangeColumns([&](ListWidget& column) {
        // The new index is stored before the listener is called, so GetHilitedLine on that column
        // already gives it. Every column with a listener reports under its own id, but columns
        // further down still hold the old index at that moment.
        const int before = std::exchange(column.m_iHilitedLine, index);
        if (column.m_pListener && before != index)
            column.m_pListener->ListHiliteChanged(column.m_iId, before, index);
    });
    ReapplyCursor();
}

// Size and scrolling

int ListWidget::GetLineHeight() const
{
    return m_iLineHeight == kFontHeight ? HeightOf(m_pFont) : m_iLineHeight;
}

int ListWidget::GetOptimalWidth() const
{
    int widest = 0;
    for (const Line& line : m_vLines)
        widest = std::max(widest, m_pFont ? m_pFont->StringWidth(line.text) : 0);
    // Text is inset by one margin on each side; the other two are spare room. A widest text of 100
    // gives 116.
    return widest + 4 * kMargin;
}

int ListWidget::GetOptimalHeight() const
{
    // Multiplied in 64 bits, so that many rows saturate instead of overflowing.
    return SaturateToInt(int64_t(GetLineHeight()) * GetLineCount() + 2 * kMargin);
}

void ListWidget::Resize(float x, float y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    // The page is counted in lines: a height of 108 with lines of 20 gives (108 - 8) / 20 = 5. It
    // is worked out only here, so a later change of font or line height needs another Resize to
    // take effect.
    if (GetLineHeight() > 0)
        m_fPageSize = std::max((double(height) - 2 * kMargin) / GetLineHeight(), 1.0);
    if (m_pScrollBar)
        m_pScrollBar->SetPageSize(m_fPageSize);
}

void ListWidget::UpdateScrollRange() const
{
    if (m_pScrollBar)
        m_pScrollBar->SetMaxValue(GetLineCount());
}

// Passes the position down the chain but not up, so the bar has to report to the first column for
// the whole table to scroll together.
void ListWidget::ScrollPosition(int id, double position)
{
    if (m_pChildList)
        m_pChildList->ScrollPosition(id, position);
    m_fScrollPosition = position;
    MarkDirty();
}

void ListWidget::RemovedFromManager(WidgetManager& manager)
{
    Widget::RemovedFromManager(manager);
    if (m_pListener)
        m_pListener->ListClosed(m_iId);
}

void ListWidget::OrderInManagerChanged()
{
    if (!GetManager())
        return;
    if (m_pChildList)
        GetManager()->PutInfront(*m_pChildList, *this);
    if (m_pScrollBar)
        GetManager()->PutInfront(*m_pScrollBar, *this);
}

// Drawing

void ListWidget::Draw(Graphics& g)
{
    g.m_Color = GetColorRef(kBackgroundColor);
    g.FillRect(0, 0, m_iWidth, m_iHeight);
    DrawLines(g);
    // The outline comes last because the selection bars span the full width and would cover its
    // sides.
    if (m_bDrawOutline) {
        g.m_Color = GetColorRef(kOutlineColor);
        g.DrawRect(0, 0, m_iWidth - 1, m_iHeight - 1);
    }
}

void ListWidget::DrawLines(const Graphics& g) const
{
    // Two copies of the graphics keep separate clips and colours: bars reach the side edges, while
    // texts stay inside the margins.
    Graphics bars(g);
    bars.ClipRect(0, kMargin, m_iWidth, m_iHeight - 2 * kMargin);
    bars.m_Color = GetColorRef(kSelectionColor);
    Graphics texts(g);
    texts.ClipRect(kMargin, kMargin, m_iWidth - 2 * kMargin, m_iHeight - 2 * kMargin);
    texts.m_pFont = m_pFont;

    const int first = TruncToInt(m_fScrollPosition);
    // One row more than the page covers those cut off at the edges: position 2.5 with a page of 5
    // draws rows 2 to 8, if there are that many.
    const int last = std::min(SaturateToInt(int64_t(first) + TruncToInt(m_fPageSize) + 1), GetLineCount() - 1);
    for (int index = std::max(first, 0); index <= last; ++index) {
        // Rows are drawn from the very top, although the mouse finds them from the margin on.
        const int y = TruncToInt((index - m_fScrollPosition) * GetLineHeight());
        if (index == m_iSelectedLine || (index == m_iHilitedLine && m_bHiliteBar))
            bars.FillRect(0, y, m_iWidth, GetLineHeight());
        if (m_pFont)
            DrawLineText(texts, index, y);
    }
}

void ListWidget::DrawLineText(Graphics& g, int index, int y) const
{
    const Line& line = m_vLines[index];
    // For the text, hilite wins over selection when a row is both.
    g.m_Color = index == m_iHilitedLine    ? GetColorRef(kHiliteColor)
                : index == m_iSelectedLine ? GetColorOr(kSelectedTextColor, line.color)
                                           : line.color;
    const int x = GetJustifiedX(m_pFont->StringWidth(line.text), m_Justification, kMargin);
    // Centres the font in the row, then adds the ascent to reach the baseline. With y 40, line
    // height 20, font height 12 and ascent 9, top is 44 and the baseline 53.
    const int64_t top = y + (int64_t(GetLineHeight()) - m_pFont->GetHeight()) / 2;
    g.DrawString(line.text, x, SaturateToInt(top + m_pFont->GetAscent()));
}

// Mouse

void ListWidget::MouseMove(int, int y)
{
    if (GetLineHeight() <= 0)
        return;
    // With lines of 10 and position 2.5, y 30 gives 26 / 10 + 2.5 = 5.1, so row 5.
    const int row = TruncToInt((double(y) - kMargin) / GetLineHeight() + m_fScrollPosition);
    const int line = HasLine(row) ? row : kNoLine;
    // SetHilite marks every column dirty, so it is called only when the row changes.
    if (line != m_iHilitedLine)
        SetHilite(line);
}

void ListWidget::MouseLeave()
{
    SetHilite(kNoLine);
}

void ListWidget::MouseDown(int, int, MouseButton, int clickCount)
{
    if (m_iHilitedLine == kNoLine)
        return;
    // A listener takes over the click completely: the selection then changes only if something
    // calls SetSelect.
    if (m_pListener)
        m_pListener->ListClicked(m_iId, m_iHilitedLine, clickCount);
    else
        SetSelect(m_iHilitedLine);
}

void ListWidget::MouseWheel(int delta)
{
    // Only the sign of delta counts; a positive one moves towards the first line.
    if (m_pScrollBar && delta != 0)
        m_pScrollBar->SetValue(m_pScrollBar->GetValue() + (delta > 0 ? -kWheelLines : kWheelLines));
}

} // namespace Fw
