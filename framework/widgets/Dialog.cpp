#include "framework/widgets/Dialog.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"

namespace Fw {

namespace {

constexpr int kHeaderFontSize = 14;
constexpr int kLinesFontSize = 12;
constexpr int kGap = 8;          // above the footer, and above and below the buttons
constexpr int kLinesMargin = 2;  // left and right of the body
constexpr int kPanelMargin = 12; // around the panel, and the width of its shadow
constexpr int kOverhang = 8;     // how far a drag may push the dialog off the screen
constexpr Color kShadowColor{0, 0, 0, 128};
constexpr Color kDefaultColors[] = {Color::White, {255, 255, 0}, Color::White, Color::Black,
                                    Color::Black, {80, 80, 80},  Color::White};

// Drags along one axis and gives the new position. Where an edge of the screen stops the dialog, the grab point slides.
int DragTo(float pointer, int& grab, int length, int screenLength)
{
    int position = TruncToInt(pointer - float(grab));
    if (position < -kOverhang)
        position = -kOverhang;
    else if (position > screenLength - length + kOverhang)
        position = screenLength - length + kOverhang;
    grab = std::max(kOverhang, std::min(TruncToInt(pointer - float(position)), length - kOverhang - 1));
    return position;
}

bool IsDialogButton(int buttonId)
{
    return buttonId == Dialog::kYesId || buttonId == Dialog::kNoId;
}

} // namespace

Dialog::Labels& Dialog::SharedLabels()
{
    static Labels labels;
    return labels;
}

Dialog::Dialog(WidgetHost& host, DialogListener* listener, int id, bool isModal, std::string header, std::string lines,
               std::string footer, ButtonMode buttonMode)
    : m_iId(id)
    , m_pListener(listener)
    , m_strHeader(std::move(header))
    , m_strLines(std::move(lines))
    , m_strFooter(std::move(footer))
    , m_Host(host)
    , m_bIsModal(isModal)
    , m_ButtonMode(buttonMode)
{
    const Labels& labels = SharedLabels();
    if (buttonMode == ButtonMode::YesNo || buttonMode == ButtonMode::OkCancel) {
        const bool asksYesNo = buttonMode == ButtonMode::YesNo;
        m_pYesButton = MakeButton(kYesId, asksYesNo ? labels.yes : labels.ok);
        m_pNoButton = MakeButton(kNoId, asksYesNo ? labels.no : labels.cancel);
    } else if (buttonMode == ButtonMode::Footer) {
        m_pYesButton = MakeButton(kYesId, m_strFooter);
    }
    m_bTranslucent = true;
    m_bHasTransparencies = true;
    m_iPriority = 1;
    SetColorsRGB(kDefaultColors);
}

Dialog::~Dialog() = default;

std::unique_ptr<DialogButton> Dialog::MakeButton(int id, const std::string& label)
{
    auto button = std::make_unique<DialogButton>(id, this);
    button->m_strLabel = label;
    return button;
}

std::vector<DialogButton*> Dialog::GetButtons() const
{
    std::vector<DialogButton*> buttons{m_pYesButton.get(), m_pNoButton.get()};
    std::erase(buttons, nullptr);
    return buttons;
}

void Dialog::AddedToManager(WidgetManager& manager)
{
    Widget::AddedToManager(manager);
    for (DialogButton* button : GetButtons())
        manager.AddWidget(*button);
}

void Dialog::RemovedFromManager(WidgetManager& manager)
{
    Widget::RemovedFromManager(manager);
    for (DialogButton* button : GetButtons())
        manager.RemoveWidget(*button);
}

void Dialog::OrderInManagerChanged()
{
    if (!GetManager())
        return;
    for (DialogButton* button : GetButtons())
        GetManager()->PutInfront(*button, *this);
}

void Dialog::SetColor(int index, const Color& color)
{
    Widget::SetColor(index, color);
    if (index != kButtonLabelColor && index != kButtonLabelOverColor)
        return;
    const int buttonIndex = index == kButtonLabelColor ? ButtonWidget::kLabelColor : ButtonWidget::kLabelOverColor;
    for (DialogButton* button : GetButtons())
        button->SetColor(buttonIndex, GetColorRef(index));
}

void Dialog::SetButtonFont(const Font& font)
{
    for (DialogButton* button : GetButtons())
        button->SetFont(font);
}

void Dialog::SetHeaderFont(const Font& font)
{
    m_pHeaderFont = font.Duplicate();
}

void Dialog::SetLinesFont(const Font& font)
{
    m_pLinesFont = font.Duplicate();
}

bool Dialog::EnsureFonts()
{
    if (!m_pHeaderFont)
        m_pHeaderFont = m_Host.CreateDefaultFont(kHeaderFontSize);
    if (!m_pLinesFont)
        m_pLinesFont = m_Host.CreateDefaultFont(kLinesFontSize);
    return m_pHeaderFont && m_pLinesFont;
}

// Layout

bool Dialog::HasFooterLine() const
{
    return !m_strFooter.empty() && m_ButtonMode != ButtonMode::Footer;
}

Insets Dialog::GetTotalInsets() const
{
    const Insets& outer = m_BackgroundInsets;
    const Insets& inner = m_ContentInsets;
    return {outer.left + inner.left, outer.top + inner.top, outer.right + inner.right, outer.bottom + inner.bottom};
}

TRect Dialog::GetLinesRect(int width, int y) const
{
    const Insets insets = GetTotalInsets();
    return {insets.left + kLinesMargin, y, width - insets.left - insets.right - 2 * kLinesMargin, 0};
}

int Dialog::GetLinesSpacing() const
{
    return m_pLinesFont->GetLineSpacing() + m_iLineSpacingOffset;
}

int Dialog::GetPreferredHeight(int width)
{
    const Insets insets = GetTotalInsets();
    int height = insets.top + insets.bottom;
    bool isFirst = true;
    const auto stack = [&](int gapAbove, int blockHeight) {
        height += (std::exchange(isFirst, false) ? 0 : gapAbove) + blockHeight;
    };

    if (EnsureFonts()) {
        if (!m_strHeader.empty())
            stack(0, m_pHeaderFont->GetHeight() - m_pHeaderFont->GetAscentPadding());
        if (!m_strLines.empty()) {
            Graphics measure;
            measure.m_pFont = m_pLinesFont.get();
            const int linesWidth = GetLinesRect(width, 0).width;
            stack(m_iSpaceAfterHeader, GetWordWrappedHeight(measure, linesWidth, m_strLines, GetLinesSpacing()));
        }
        if (HasFooterLine())
            stack(kGap, m_pHeaderFont->GetLineSpacing());
    }
    if (m_pYesButton)
        stack(kGap, m_iButtonHeight + kGap);
    return height;
}

void Dialog::ResizeLayout(int x, int y, int width, int height)
{
    ResizeRect({x, y, width, height});
    PlaceButtons();
}

void Dialog::PlaceButtons()
{
    const Insets insets = GetTotalInsets();
    const TRect panel = GetRect();
    TRect place{panel.x + insets.left, panel.y + panel.height - insets.bottom - m_iButtonHeight,
                panel.width - insets.left - insets.right, m_iButtonHeight};
    if (m_pNoButton) {
        place.x += m_iButtonSideMargin;
        place.width = (place.width - 2 * m_iButtonSideMargin - m_iButtonSpacing) / 2;
    }
    for (DialogButton* button : GetButtons()) {
        button->ResizeRect(place);
        place.x += place.width + m_iButtonSpacing;
    }
}

void Dialog::Draw(Graphics& g)
{
    DrawPanel(g);
    if (!EnsureFonts())
        return;
    const auto usePen = [&](Font& font, ColorIndex color) {
        g.m_pFont = &font;
        g.m_Color = GetColorRef(color);
    };

    int y = GetTotalInsets().top;
    if (!m_strHeader.empty()) {
        y -= m_pHeaderFont->GetAscentPadding();
        usePen(*m_pHeaderFont, kHeaderColor);
        WriteCenteredLine(g, y + m_pHeaderFont->GetAscent(), m_strHeader);
        y += m_pHeaderFont->GetHeight() + m_iSpaceAfterHeader;
    }
    usePen(*m_pLinesFont, kLinesColor);
    y += WriteWordWrapped(g, GetLinesRect(m_iWidth, y), m_strLines, GetLinesSpacing(), m_TextJustification);
    if (HasFooterLine()) {
        usePen(*m_pHeaderFont, kFooterColor);
        WriteCenteredLine(g, y + m_pHeaderFont->GetLineSpacing() + kGap, m_strFooter);
    }
}

void Dialog::DrawPanel(Graphics& g) const
{
    constexpr int margin = kPanelMargin;
    const int width = m_iWidth - 2 * margin;
    const int height = m_iHeight - 2 * margin;
    g.m_Color = GetColorRef(kOutlineColor);
    g.DrawRect(margin, margin, width - 1, height - 1);
    g.m_Color = GetColorRef(kFillColor);
    g.FillRect(margin + 1, margin + 1, width - 2, height - 2);
    g.m_Color = kShadowColor;
    g.FillRect(margin + width, 2 * margin, margin, height - margin);
    g.FillRect(2 * margin, margin + height, width, margin);
}

// Input

void Dialog::MouseDown(int x, int y, MouseButton, int clickCount)
{
    if (clickCount != 1)
        return;
    ReapplyCursor();
    m_bDragging = true;
    m_GrabPoint = {x, y};
}

void Dialog::MouseDrag(int x, int y)
{
    if (!m_bDragging || !GetManager())
        return;
    const int left = DragTo(m_fX + float(x), m_GrabPoint.x, m_iWidth, GetManager()->m_iWidth);
    const int top = DragTo(m_fY + float(y), m_GrabPoint.y, m_iHeight, GetManager()->m_iHeight);
    Move(float(left), float(top));
    PlaceButtons();
}

void Dialog::MouseUp(int, int, MouseButton, int)
{
    if (std::exchange(m_bDragging, false))
        ReapplyCursor();
}

void Dialog::ButtonPress(int buttonId)
{
    if (IsDialogButton(buttonId) && m_pListener)
        m_pListener->DialogButtonPress(m_iId, buttonId);
}

void Dialog::ButtonDepress(int buttonId)
{
    if (!IsDialogButton(buttonId))
        return;
    m_iResult = buttonId;
    if (m_pListener)
        m_pListener->DialogButtonDepress(m_iId, buttonId);
}

int Dialog::WaitForResult(bool autoKill)
{
    ++m_iWaitDepth;
    while (m_Host.RunLoopStep() && GetManager() && m_iResult == kNoResult) {}
    if (autoKill)
        m_Host.KillDialogId(m_iId);
    --m_iWaitDepth;
    return m_iResult;
}

} // namespace Fw
