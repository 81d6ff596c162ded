/*
 * Checks ListWidget on its own, chained to a second column, and joined to a scroll bar. Input goes
 * in through the widget manager or straight into the list, and results are read from the drawing
 * log, the listener's log or the joined text of a column. Chained lists act as one table: sorting,
 * adding, removing and selecting in one column carries over to the other. No listener is set at
 * first, so clicks select rows until a test installs the fixture as one.
 */
#include "framework/widgets/ListWidget.h"

#include "framework/widgets/ScrollBar.h"
#include "tests/framework/widgets/WidgetStage.h"

namespace Testing {
namespace {

using namespace Fw;

// Keeps what it is given without limiting it, so a test sees exactly what the list sent.
struct PlainScrollBar : ScrollBar {
    void SetMaxValue(double given) override { maxValue = given; }
    void SetPageSize(double given) override { pageSize = given; }
    void SetValue(double given) override { value = given; }
    double GetValue() const override { return value; }

    double maxValue = 0;
    double pageSize = 0;
    double value = 0;
};

std::string Column(const ListWidget& list)
{
    std::string column;
    for (int index = 0; index < list.GetLineCount(); ++index)
        column += (index > 0 ? " " : "") + list.GetStringAt(index);
    return column;
}

class Lists : public WidgetStage, public ListListener {
protected:
    Lists()
    {
        m_List.m_pFont = &m_Font;
        m_List.m_bDrawOutline = false;
        Place(m_List, {0, 0, 200, 100});
        for (const char* text : {"b", "d", "a"})
            m_List.AddLine(text);
    }

    // The link has to be set in both directions. The rows are filled in first, since lines added
    // to a linked list would affect its partner too.
    void ChainSecond()
    {
        for (const char* text : {"12", "7", "7"})
            m_Second.AddLine(text);
        m_Second.m_iId = 2;
        m_List.m_pChildList = &m_Second;
        m_Second.m_pParentList = &m_List;
    }
    Lines DrawnRows()
    {
        // The first entry is the background fill. Skipping it requires that something was drawn,
        // which the fill ensures.
        const Lines drawn = DrawEverything();
        return {drawn.begin() + 1, drawn.end()};
    }

    void ListClicked(int id, int line, int count) override
    {
        m_Log.push_back(StrFormat("%d clicked %d x%d", id, line, count));
    }
    void ListClosed(int id) override { m_Log.push_back(StrFormat("%d closed", id)); }
    void ListHiliteChanged(int id, int from, int to) override
    {
        m_Log.push_back(StrFormat("%d hilite %d to %d", id, from, to));
    }

    ListWidget m_List;
    ListWidget m_Second;
};

TEST_F(Lists, RowsAreDrawnInTheirColoursWithABarBehindTheSelection)
{
    m_List.m_bDrawOutline = true;
    m_List.SetColor("a", {255, 0, 0});
    Click(50, 2);
    m_Manager.MouseMove(50, 24);
    // Row 0 covers y 0 to 20, but the list clips 4 pixels at the top, so its bar is 16 high. The
    // row under the pointer changes its text colour and, by default, has no bar.
    EXPECT_EQ(DrawDirty(), (Lines{"fill 0,0 200x100 ffffff", "fill 0,4 200x16 000080", "'b' 4,15 ffffff",
                                  "'d' 4,35 00c000", "'a' 4,55 ff0000", "outline 0,0 199x99 ffffff"}));

    m_List.m_bDrawOutline = false;
    m_List.m_bHiliteBar = true;
    m_List.m_iLineHeight = 30;
    m_List.m_Justification = Justification::Right;
    m_List.ResetLineColors();
    // At 1.5 rows of 30 pixels, row 1 starts at 30 - 45 = -15 and ends at 15, which leaves 11
    // pixels of bar below the clip. Its text centres in the taller row: -15 + 5 + 15 = 5.
    m_List.ScrollPosition(0, 1.5);
    EXPECT_EQ(DrawnRows(), (Lines{"fill 0,4 200x11 000080", "'d' 186,5 00c000", "'a' 186,35 000000"}));
    EXPECT_EQ(m_List.GetOptimalWidth(), 26);
    // Three rows of 30 and 4 pixels of margin at both ends.
    EXPECT_EQ(m_List.GetOptimalHeight(), 98);
}

TEST_F(Lists, AListenerHearsEveryColumnAndDecidesAboutClicks)
{
    ChainSecond();
    m_List.m_pListener = m_Second.m_pListener = this;
    m_Manager.MouseMove(50, 24);
    // For the mouse, rows start below the 4 pixel margin: row 1 runs from 24 to 43, so this move
    // changes nothing.
    m_Manager.MouseMove(50, 43);
    Click(50, 43, ClickCode::kLeftDouble);
    EXPECT_EQ(Taken(), (Lines{"1 hilite -1 to 1", "2 hilite -1 to 1", "1 clicked 1 x2"}));
    // With a listener set, a click is only reported; selecting the row is up to the listener.
    EXPECT_EQ(m_List.GetSelectedLine(), ListWidget::kNoLine);

    // (64 - 4) / 20 = 3 is past the last row, so the highlight goes away in both columns and no
    // click is reported.
    Click(50, 64);
    Widget frame;
    m_Manager.AddWidget(frame);
    // The second column is inside a container here, to show that it hears of its closing when the
    // container is removed.
    frame.AddWidget(m_Second);
    m_Manager.RemoveWidget(frame);
    EXPECT_EQ(Taken(), (Lines{"1 hilite 1 to -1", "2 hilite 1 to -1", "2 closed"}));
}

TEST_F(Lists, ChainedColumnsKeepTheirRowsTogether)
{
    ChainSecond();
    m_Second.m_iSortPadWidth = 3;
    // The own text comes first, then the child's, padded with zeros to three characters so that 7
    // sorts before 12.
    EXPECT_EQ(m_List.GetSortKey(0), "b012");
    m_Second.Sort(true);
    // The rows d and a have equal keys and keep the order they had.
    EXPECT_EQ(Column(m_List) + "/" + Column(m_Second), "d a b/7 7 12");
    m_List.m_bChildKeyFirst = true;
    // Descending by the child's key first: "012b", "007d", "007a".
    m_List.Sort(false);
    EXPECT_EQ(Column(m_List), "b d a");
    m_List.m_bChildKeyFirst = false;
    m_List.Sort(true);

    // A sorted insert goes behind an equal line: a, b, then the new b at 2.
    EXPECT_EQ(m_List.AddLine("b", true), 2);
    // Characters above 127 sort behind the ASCII letters. The rows added here show up in the
    // second column as "-" until they are set.
    EXPECT_EQ(m_List.AddLine("\xe9", true), 4);
    m_Second.SetLine(4, "9");
    m_Second.SetSelect(4);
    m_Second.RemoveLine(0);
    EXPECT_EQ(Column(m_List) + "/" + Column(m_Second), "b b d \xe9/12 - 7 9");
    EXPECT_EQ(m_List.GetSelectedLine(), 4);
    EXPECT_EQ(m_List.GetLineIdx("d"), 2);

    m_Second.RemoveAll();
    EXPECT_EQ(Column(m_List), "");
    EXPECT_EQ(m_List.GetSelectedLine(), ListWidget::kNoLine);
}

TEST_F(Lists, TheScrollBarFollowsTheList)
{
    PlainScrollBar bar;
    m_Manager.AddWidget(bar);
    m_List.m_pScrollBar = &bar;
    // The size is the same as before, but the call makes the list pass its figures to the new bar:
    // (100 - 8) / 20 = 4.6 rows.
    m_List.Resize(0, 0, 200, 100);
    EXPECT_EQ(bar.pageSize, 4.6);
    // (20 - 8) / 20 would be 0.6; a page is at least one row.
    m_List.Resize(0, 0, 200, 20);
    EXPECT_EQ(bar.pageSize, 1);
    m_List.AddLine("off the page");
    EXPECT_EQ(bar.maxValue, 4);
    EXPECT_EQ(DrawnRows(), (Lines{"'b' 4,15 000000", "'d' 4,35 000000", "'a' 4,55 000000"}));

    // Only the sign of the delta counts, at 5 rows a step: the bar goes to 5, 10, stays at 10 for
    // the zero, and returns to 5.
    for (const int delta : {-1, -9, 0, 3})
        m_List.MouseWheel(delta);
    EXPECT_EQ(bar.value, 5);
    m_Manager.BringToFront(m_List);
    // The list takes its bar along, and the bar ends up on top of it.
    EXPECT_EQ(m_Manager.GetChildren().back(), &bar);
}

TEST_F(Lists, BadIndexesAndSettingsAreIgnored)
{
    for (const int index : {-2, 3}) {
        m_List.SetLine(index, "x");
        m_List.SetLineColor(index, Color::White);
        m_List.RemoveLine(index);
        EXPECT_EQ(m_List.GetSortKey(index), "");
    }
    EXPECT_EQ(Column(m_List), "b d a");
    // Scrolling to -4 moves the rows down by 4 * 20 pixels, so the first baseline goes from 15 to
    // 95.
    m_List.ScrollPosition(0, -4);
    EXPECT_EQ(DrawnRows(), (Lines{"'b' 4,95 000000", "'d' 4,115 000000"}));

    // Without a font or a line height no row height can be had, so the page size keeps its last
    // value instead of being divided by zero.
    m_List.m_iLineHeight = 0;
    m_List.m_pFont = nullptr;
    m_List.Resize(0, 0, 200, 50);
    Click(50, 4);
    EXPECT_EQ(m_List.GetPageSize(), 4.6);
    EXPECT_EQ(m_List.GetSelectedLine(), ListWidget::kNoLine);
    EXPECT_EQ(DrawnRows(), Lines{});
}

} // namespace
} // namespace Testing
