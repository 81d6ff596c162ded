#include "framework/widgets/EditWidget.h"

#include "framework/base/Strings.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Keys.h"

#include <cstdlib>

namespace Fw {

namespace {

constexpr int kDefaultFontSize = 10;
constexpr int kMargin = 4; // left and right of the text
constexpr int kCaretWidth = 2;
constexpr int kScrollJump = 10;        // characters
constexpr int kSystemCaretMargin = 10; // from the edges of the screen
constexpr Color kDefaultColors[] = {Color::White, Color::Black, Color::Black, Color::Black, Color::White};

// The character that a letter gives while Control is held.
constexpr char Control(char letter)
{
    return char(letter - 'A' + 1);
}

void CutToWidth(std::string& text, Font& font, int maxPixels)
{
    while (maxPixels > 0 && !text.empty() && font.StringWidth(text) > maxPixels)
        text.pop_back();
}

} // namespace

EditWidget::EditWidget(EditListener* listener)
    : m_pListener(listener)
{
    SetColorsRGB(kDefaultColors);
}

EditWidget::~EditWidget() = default;

void EditWidget::SetText(std::string text, bool resetScroll)
{
    m_Line.text = std::move(text);
    m_Line.caret = m_Line.Length();
    m_Line.anchor = 0;
    if (resetScroll)
        m_iFirstVisible = 0;
    else
        ScrollToCaret(true);
    MarkDirty();
}

void EditWidget::AssignText(std::string text)
{
    m_Line.text = std::move(text);
    m_Line.Clamp();
    m_iFirstVisible = std::min(m_iFirstVisible, m_Line.Length());
    MarkDirty();
}

void EditWidget::SetFont(const Font& font, const Font* widthCheckFont)
{
    m_pFont = font.Duplicate();
    m_vWidthChecks.clear();
    if (widthCheckFont)
        AddWidthCheckFont(*widthCheckFont);
}

void EditWidget::AddWidthCheckFont(const Font& font, int maxPixels)
{
    m_vWidthChecks.push_back({font.Duplicate(), maxPixels});
}

bool EditWidget::EnsureFont()
{
    if (!m_pFont)
        m_pFont = CreateDefaultFont(kDefaultFontSize);
    return m_pFont != nullptr;
}

// Keys

void EditWidget::KeyDown(int key)
{
    // Letters arrive as characters. Any other key drops the selection, so a digit or a space does not replace it.
    const bool isLetter = key >= 'A' && key <= 'Z';
    if (!isLetter && (!m_pListener || m_pListener->AllowKey(m_iId, key)))
        ProcessKey(key, 0);
    Widget::KeyDown(key);
}

void EditWidget::KeyChar(char c)
{
    if (AllowsChar(c))
        ProcessKey(0, c);
}

bool EditWidget::AllowsChar(char c) const
{
    return !m_pListener || m_pListener->AllowChar(m_iId, c);
}

void EditWidget::ProcessKey(int key, char c)
{
    if (key == Os::Key::Shift || key == Os::Key::Control)
        return;
    EnsureFont();
    const bool selects = IsKeyHeld(Os::Key::Shift);
    if (selects && !m_Line.HasAnchor())
        m_Line.anchor = m_Line.caret;
    const EditLine before = m_Line;
    const int firstVisibleBefore = m_iFirstVisible;

    const Outcome outcome = ApplyKey(key, c);
    EnforceLimits();
    if (m_Line.caret != before.caret)
        RestartBlink();
    ScrollToCaret(true);
    if (!(selects || outcome.keepsSelection) || !m_Line.HasSelection())
        m_Line.anchor = EditLine::kNoAnchor;

    if (m_pListener && !m_pListener->AllowText(m_iId, m_Line.text)) {
        m_Line = before;
        m_iFirstVisible = firstVisibleBefore;
    } else if (outcome.isUndoStep) {
        m_UndoLine = before;
    }
    MarkDirty();
}

EditWidget::Outcome EditWidget::ApplyKey(int key, char c)
{
    switch (c) {
    case Control('C'): return Copy();
    case Control('X'): return Cut();
    case Control('V'): return Paste();
    case Control('Z'): return Undo();
    }
    switch (key) {
    case Os::Key::Backspace: return Backspace();
    case Os::Key::Delete: return Delete();
    case Os::Key::Left: MoveLeft(); break;
    case Os::Key::Right: MoveRight(); break;
    case Os::Key::Home: m_Line.caret = 0; break;
    case Os::Key::End: m_Line.caret = m_Line.Length(); break;
    case Os::Key::Return:
        if (m_pListener)
            m_pListener->EditWidgetText(m_iId, m_Line.text);
        break;
    default: return Type(c);
    }
    return {};
}

EditWidget::Outcome EditWidget::Copy()
{
    if (!m_Line.HasSelection())
        return {};
    const int start = m_Line.SelectionStart();
    if (GetManager())
        GetManager()->GetHost().CopyToClipboard(GetDisplayString().substr(start, m_Line.SelectionEnd() - start));
    return {.keepsSelection = true};
}

EditWidget::Outcome EditWidget::Cut()
{
    if (!m_Line.HasSelection())
        return {};
    Copy();
    return Delete();
}

EditWidget::Outcome EditWidget::Paste()
{
    const std::string clipboard = GetManager() ? GetManager()->GetHost().GetClipboard() : "";
    if (clipboard.empty() || !m_pFont)
        return {};
    std::string accepted;
    for (const char c : clipboard.substr(0, clipboard.find_first_of("\r\n"))) {
        if (m_pFont->CharWidth(c) != 0 && AllowsChar(c))
            accepted += c;
    }
    m_Line.ReplaceSelection(accepted);
    return {.isUndoStep = true};
}

EditWidget::Outcome EditWidget::Undo()
{
    std::swap(m_Line, m_UndoLine);
    m_iTypingPosition = -1;
    return {.keepsSelection = true};
}

EditWidget::Outcome EditWidget::Backspace()
{
    if (m_Line.text.empty() || m_Line.HasSelection())
        return Delete();
    if (m_Line.caret > 0)
        m_Line.text.erase(m_Line.caret - 1, 1);
    --m_Line.caret;
    m_Line.anchor = EditLine::kNoAnchor;
    return {.isUndoStep = std::exchange(m_iTypingPosition, m_Line.caret - 1) != m_Line.caret};
}

EditWidget::Outcome EditWidget::Delete()
{
    if (m_Line.text.empty())
        return {};
    if (m_Line.HasSelection()) {
        m_Line.ReplaceSelection("");
        return {.isUndoStep = true};
    }
    m_Line.text.erase(m_Line.caret, 1);
    return {.isUndoStep = std::exchange(m_iTypingPosition, m_Line.caret) != m_Line.caret};
}

EditWidget::Outcome EditWidget::Type(char c)
{
    const std::string_view typed(&c, 1);
    const auto code = uint8_t(c);
    const bool isAllowedCode =
        code >= ' ' && (code < 128 || !GetManager() || GetManager()->GetHost().AllowsExtendedChars());
    if (!isAllowedCode || !m_pFont || m_pFont->StringWidth(typed) <= 0 || !AllowsChar(c))
        return {};

    const bool isUndoStep = m_Line.HasSelection() || std::exchange(m_iTypingPosition, m_Line.caret) + 1 != m_Line.caret;
    m_Line.ReplaceSelection(typed);
    ScrollToCaret(false);
    return {.isUndoStep = isUndoStep};
}

void EditWidget::MoveLeft()
{
    int& caret = m_Line.caret;
    if (IsKeyHeld(Os::Key::Control)) {
        while (caret > 0 && !IsPartOfWord(m_Line.text[caret - 1]))
            --caret;
        caret = FindWordStart(m_Line.text, caret);
    } else {
        caret = m_Line.HasAnchor() && !IsKeyHeld(Os::Key::Shift) ? m_Line.SelectionStart() : caret - 1;
    }
}

void EditWidget::MoveRight()
{
    int& caret = m_Line.caret;
    if (IsKeyHeld(Os::Key::Control)) {
        // To just before the next word; the plain step follows.
        caret = FindWordLast(m_Line.text, caret);
        while (caret + 1 < m_Line.Length() && !IsPartOfWord(m_Line.text[caret + 1]))
            ++caret;
    }
    caret = m_Line.HasAnchor() && !IsKeyHeld(Os::Key::Shift) ? m_Line.SelectionEnd() : caret + 1;
}

void EditWidget::EnforceLimits()
{
    if (m_iMaxChars >= 0 && m_Line.Length() > m_iMaxChars)
        m_Line.text.resize(m_iMaxChars);
    if (m_vWidthChecks.empty() && m_pFont)
        CutToWidth(m_Line.text, *m_pFont, m_iMaxPixels);
    for (const WidthCheck& check : m_vWidthChecks)
        CutToWidth(m_Line.text, *check.font, check.maxPixels > 0 ? check.maxPixels : m_iMaxPixels);
    m_Line.Clamp();
}

// Words

bool EditWidget::IsPartOfWord(char c) const
{
    return IsLetter(c) || IsDigit(c) || c == '_';
}

int EditWidget::FindWordStart(std::string_view text, int index) const
{
    while (index > 0 && IsPartOfWord(text[index - 1]))
        --index;
    return index;
}

int EditWidget::FindWordLast(std::string_view text, int index) const
{
    while (index + 1 < int(text.size()) && IsPartOfWord(text[index + 1]))
        ++index;
    return index;
}

void EditWidget::HiliteWord()
{
    const bool hasNoWords = m_cPasswordChar != 0 && !IsPartOfWord(m_cPasswordChar);
    if (hasNoWords || m_Line.caret >= m_Line.Length())
        return;
    const std::string shown = GetDisplayString();
    m_Line.anchor = FindWordStart(shown, m_Line.caret);
    m_Line.caret = FindWordLast(shown, m_Line.caret) + 1;
}

// Mouse

void EditWidget::MouseEnter()
{
    ReapplyCursor();
}

void EditWidget::MouseLeave()
{
    ReapplyCursor();
}

void EditWidget::MouseDown(int x, int y, MouseButton, int clickCount)
{
    m_Line.anchor = EditLine::kNoAnchor;
    m_Line.caret = GetCharAt(x, y);
    if (clickCount > 1) {
        m_bDoubleClicked = true;
        HiliteWord();
    }
    MarkDirty();
    ScrollToCaret(false);
    if (m_pListener)
        m_pListener->EditClicked();
}

void EditWidget::MouseDrag(int x, int y)
{
    if (!m_Line.HasAnchor())
        m_Line.anchor = m_Line.caret;
    m_Line.caret = GetCharAt(x, y);
    MarkDirty();
    ScrollToCaret(false);
}

void EditWidget::MouseUp(int x, int y, MouseButton, int)
{
    if (m_bDoubleClicked || !m_Line.HasSelection())
        m_Line.anchor = EditLine::kNoAnchor;
    if (std::exchange(m_bDoubleClicked, false)) {
        m_Line.caret = GetCharAt(x, y);
        HiliteWord();
    }
    MarkDirty();
}

// Geometry

std::string EditWidget::GetDisplayString() const
{
    return m_cPasswordChar != 0 ? std::string(m_Line.text.size(), m_cPasswordChar) : m_Line.text;
}

int EditWidget::GetInnerWidth() const
{
    return m_iWidth - 2 * kMargin;
}

// The pixels from the first visible character to a position in the text. Negative left of that character.
int EditWidget::OffsetOf(int index) const
{
    const std::string shown = GetDisplayString();
    return m_pFont->StringWidth(shown.substr(0, index)) - m_pFont->StringWidth(shown.substr(0, m_iFirstVisible));
}

// Left of the first visible character this gives 0, even if the field is scrolled.
int EditWidget::GetCharAt(int x, int)
{
    if (!EnsureFont())
        return 0;
    const std::string visible = GetDisplayString().substr(m_iFirstVisible);
    const int textX = GetTextX(visible);
    int result = 0;
    for (int count = 1, left = 0; count <= int(visible.size()); ++count) {
        const int right = m_pFont->StringWidth(std::string_view(visible).substr(0, count));
        if (x > textX + (left + right) / 2)
            result = m_iFirstVisible + count;
        left = right;
    }
    return result;
}

int EditWidget::GetTextX(std::string_view visibleText) const
{
    return m_bCentered ? (GetInnerWidth() - m_pFont->StringWidth(visibleText)) / 2 : kMargin;
}

void EditWidget::ScrollToCaret(bool jump)
{
    const int step = jump ? kScrollJump : 1;
    const int before = m_iFirstVisible;
    while (m_Line.caret < m_iFirstVisible)
        m_iFirstVisible = std::max(m_iFirstVisible - step, 0);
    if (m_pFont && GetInnerWidth() > 0) {
        const int last = m_Line.Length() - 1;
        while (m_iFirstVisible < last && OffsetOf(m_Line.caret) >= GetInnerWidth())
            m_iFirstVisible = std::min(m_iFirstVisible + step, last);
    }
    if (m_iFirstVisible != before)
        MarkDirty();
}

void EditWidget::Resize(float x, float y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    ScrollToCaret(false);
}

// Drawing and the caret

void EditWidget::MarkDirty()
{
    if (GetColorRef(kBackgroundColor).alpha != 255)
        MarkDirtyFull();
    else
        Widget::MarkDirty();
}

void EditWidget::Draw(Graphics& g)
{
    g.m_Color = GetColorRef(kBackgroundColor);
    g.FillRect(0, 0, m_iWidth, m_iHeight);
    if (EnsureFont())
        DrawText(g);
    g.m_Color = GetColorRef(kOutlineColor);
    g.DrawRect(0, 0, m_iWidth - 1, m_iHeight - 1);
}

// The text is drawn twice: in the field, and over that within the box of the caret or the selection.
void EditWidget::DrawText(const Graphics& g) const
{
    const std::string visible = GetDisplayString().substr(m_iFirstVisible);
    const int textX = GetTextX(visible);
    const int baseline = (m_iHeight - m_pFont->GetHeight()) / 2 + m_pFont->GetAscent();
    const auto drawWithin = [&](const TRect& box, bool isMarked) {
        Graphics pass(g);
        pass.m_pFont = m_pFont.get();
        pass.ClipRect(box);
        if (isMarked) {
            pass.m_Color = GetColorRef(kSelectionColor);
            pass.FillRect(box);
        }
        pass.m_Color = GetColorRef(isMarked ? kSelectedTextColor : kTextColor);
        pass.DrawString(visible, textX, baseline);
    };
    drawWithin({kMargin, 0, GetInnerWidth(), m_iHeight}, false);
    drawWithin(GetCaretBox(textX), HasFocus() || m_bShowSelectionWithoutFocus);
}

TRect EditWidget::GetCaretBox(int textX) const
{
    const auto inField = [&](int offset) { return std::max(0, std::min(offset, GetInnerWidth())); };
    const int caret = OffsetOf(m_Line.caret);
    const int from = inField(m_bCaretVisible ? caret : caret + kCaretWidth);
    const int to = inField(m_Line.HasSelection() ? OffsetOf(m_Line.anchor) : caret + kCaretWidth);
    const int height = m_pFont->GetHeight();
    return {textX + std::min(from, to), (m_iHeight - height) / 2, std::abs(to - from), height};
}

void EditWidget::Update()
{
    Widget::Update();
    if (!HasFocus())
        return;
    PlaceSystemCaret();
    if (++m_iBlinkCounter > m_iBlinkDelay) {
        m_iBlinkCounter = 0;
        m_bCaretVisible = !m_bCaretVisible;
        MarkDirty();
    }
}

void EditWidget::RestartBlink()
{
    m_iBlinkCounter = 0;
    m_bCaretVisible = true;
}

void EditWidget::GotFocus()
{
    Widget::GotFocus();
    PlaceSystemCaret();
    RestartBlink();
    MarkDirty();
}

void EditWidget::LostFocus()
{
    Widget::LostFocus();
    if (GetManager())
        GetManager()->GetHost().HideSystemCaret();
    m_bCaretVisible = false;
    MarkDirty();
}

void EditWidget::PlaceSystemCaret() const
{
    const WidgetManager* manager = GetManager();
    if (!manager)
        return;
    const auto onScreen = [](int position, int length) {
        return std::min(std::max(position, kSystemCaretMargin), length - kSystemCaretMargin);
    };
    const TPoint position = GetAbsPos();
    manager->GetHost().ShowSystemCaret(
        {onScreen(position.x, manager->m_iWidth), onScreen(position.y, manager->m_iHeight)});
}

} // namespace Fw
