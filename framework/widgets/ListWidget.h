// A column of text lines, of which one may be selected and one, under the pointer, hilited. Lists can be chained into
// the columns of a table: whatever adds, removes, sorts, colours or marks a row then acts on all of them.
#pragma once

#include "framework/widgets/ListListener.h"
#include "framework/widgets/ScrollListener.h"
#include "framework/widgets/Widget.h"

#include <string>

namespace Fw {

class ScrollBar;

class ListWidget : public Widget, public ScrollListener {
public:
    enum ColorIndex { kBackgroundColor, kOutlineColor, kTextColor, kHiliteColor, kSelectionColor, kSelectedTextColor };

    static constexpr int kNoLine = -1;
    static constexpr int kFontHeight = -1;

    ListWidget();

    // An index out of range is ignored, and reads as an empty line.
    int GetLineCount() const { return int(m_vLines.size()); }
    std::string GetStringAt(int index) const;
    int GetLineIdx(std::string_view text) const;
    // The other columns get "-". Gives the index of the new row.
    int AddLine(std::string_view text, bool sorted = false);
    void SetLine(int index, std::string_view text);
    // Leaves the selected and the hilited index as they are.
    void RemoveLine(int index);
    void RemoveAll();

    virtual std::string GetSortKey(int index) const;
    // Rows with equal keys keep their order.
    void Sort(bool ascending);

    using Widget::SetColor;
    void SetColor(std::string_view text, const Color& color);
    void SetLineColor(int index, const Color& color);
    void ResetLineColors();

    void SetSelect(int index);
    int GetSelectedLine() const { return m_iSelectedLine; }
    int GetHilitedLine() const { return m_iHilitedLine; }
    double GetPageSize() const { return m_fPageSize; }
    int GetOptimalWidth() const;
    int GetOptimalHeight() const;

    void RemovedFromManager(WidgetManager& manager) override;
    void OrderInManagerChanged() override;
    void Resize(float x, float y, int width, int height) override;
    void Draw(Graphics& g) override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, MouseButton button, int clickCount) override;
    void MouseWheel(int delta) override;
    void ScrollPosition(int id, double position) override;

    int m_iId = 1;
    Font* m_pFont = nullptr;
    ScrollBar* m_pScrollBar = nullptr;
    ListListener* m_pListener = nullptr; // without one, a click selects
    Justification m_Justification = Justification::Left;
    int m_iLineHeight = kFontHeight;
    bool m_bDrawOutline = true;
    bool m_bHiliteBar = false; // the hilited line gets the selection's bar too

    // The neighbouring columns. Link both ways, and keep the columns equally long.
    ListWidget* m_pParentList = nullptr;
    ListWidget* m_pChildList = nullptr;
    bool m_bChildKeyFirst = false;
    int m_iSortPadWidth = 0; // shorter texts sort as if they had leading zeros

private:
    struct Line {
        std::string text;
        Color color;
    };

    // Applies the change to each column, from the first, and marks it dirty.
    template <class Change>
    void ChangeColumns(Change change);
    bool HasLine(int index) const;
    int GetLineHeight() const;
    void SetHilite(int index);
    void UpdateScrollRange() const;
    void DrawLines(const Graphics& g) const;
    void DrawLineText(Graphics& g, int index, int y) const;

    std::vector<Line> m_vLines;
    double m_fScrollPosition = 0;
    double m_fPageSize = 0;
    int m_iHilitedLine = kNoLine;
    int m_iSelectedLine = kNoLine;
};

} // namespace Fw
