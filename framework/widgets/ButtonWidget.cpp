/*
 * Draws a push button with an optional label and passes mouse events on to a listener, which may
 * be null. Hovering is shown through m_fOverAlpha, the strength of the over look from 0 to 1:
 * entering and leaving set where it starts, Update moves it a step at a time, and Draw blends by
 * it. State changes only mark the widget dirty; the look is chosen afresh at each Draw, from a
 * bevelled frame when there is neither a normal nor a down image, and otherwise from the images.
 */
#include "framework/widgets/ButtonWidget.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"

namespace Fw {

namespace {

constexpr int kDefaultFontSize = 10;
constexpr Color kDefaultColors[] = {Color::Black, Color::Black,    Color::Black,
                                    Color::White, {132, 132, 132}, {212, 212, 212}};

} // namespace

ButtonWidget::ButtonWidget(int id, ButtonListener* listener)
    : m_iId(id)
    , m_pListener(listener)
{
    m_bTranslucent = true;
    SetColorsRGB(kDefaultColors);
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::SetFont(const Font& font)
{
    m_pFont = font.Duplicate();
}

void ButtonWidget::SetDisabled(bool disabled)
{
    Widget::SetDisabled(disabled);
    if (m_DisabledLook.IsSet())
        MarkDirty();
}

void ButtonWidget::Update()
{
    Widget::Update();
    if (IsDown() && IsOver() && m_pListener)
        m_pListener->ButtonDownTick(m_iId);

    // Speeds are alpha per update, so 0.25 fades in fully in 4 updates. While the button is held
    // with the pointer outside, neither branch runs and the alpha stands still.
    if (!IsDown() && !IsOver() && m_fOverAlpha > 0) {
        m_fOverAlpha = m_fFadeOutSpeed > 0 ? std::max(m_fOverAlpha - m_fFadeOutSpeed, 0.0) : 0;
        MarkDirty();
    } else if (IsOver() && m_fFadeInSpeed > 0 && m_fOverAlpha < 1) {
        m_fOverAlpha = std::min(m_fOverAlpha + m_fFadeInSpeed, 1.0);
        MarkDirty();
    }
}

void ButtonWidget::Draw(Graphics& g)
{
    if (m_bNoDraw)
        return;
    // Made at the first draw that needs it and then kept. Without a label the font may stay null,
    // and DrawLabel then draws nothing.
    if (!m_pFont && !m_strLabel.empty())
        m_pFont = CreateDefaultFont(kDefaultFontSize);
    g.m_pFont = m_pFont.get();

    // An inverted button looks pressed while it is up and released while it is down.
    const bool pressed = IsButtonDown() != m_bInverted;
    const bool hasImages = m_NormalLook.image || m_DownLook.image;
    if (!hasImages)
        DrawFrame(g, pressed);
    else if (pressed)
        DrawPressedImage(g);
    else
        DrawReleasedImage(g);
    DrawLabel(g, pressed ? 1 : 0, IsOver() || (hasImages && pressed));
}

void ButtonWidget::DrawFrame(Graphics& g, bool pressed) const
{
    if (m_bNoFrame)
        return;
    const auto fill = [&](ColorIndex color, std::initializer_list<TRect> areas) {
        g.m_Color = GetColorRef(color);
        for (const TRect& area : areas)
            g.FillRect(area);
    };
    const int w = m_iWidth;
    const int h = m_iHeight;
    fill(kFaceColor, {{0, 0, w, h}});
    // These lines stop one pixel short, leaving the top right and bottom left corners to the
    // opposite edges drawn next. Swapping light and dark makes the button look sunk.
    fill(pressed ? kDarkColor : kLightColor, {{0, 0, w - 1, 1}, {0, 0, 1, h - 1}});
    fill(pressed ? kLightColor : kDarkColor, {{0, h - 1, w, 1}, {w - 1, 0, 1, h}});
    if (pressed)
        fill(kMediumColor, {{1, 1, w - 3, 1}, {1, 1, 1, h - 3}});
    else
        fill(kMediumColor, {{1, h - 2, w - 2, 1}, {w - 2, 1, 1, h - 2}});
}

void ButtonWidget::DrawPressedImage(Graphics& g)
{
    // Without a down look, the press is shown by moving the over or normal look one pixel right
    // and down.
    if (m_DownLook.IsSet())
        DrawButtonImage(g, m_DownLook, 0, 0);
    else
        DrawButtonImage(g, m_OverLook.IsSet() ? m_OverLook : m_NormalLook, 1, 1);
}

void ButtonWidget::DrawReleasedImage(Graphics& g)
{
    if (IsDisabled() && m_DisabledLook.IsSet())
        return DrawButtonImage(g, m_DisabledLook, 0, 0);
    if (!m_OverLook.IsSet())
        return DrawButtonImage(g, m_NormalLook, 0, 0);
    if (m_fOverAlpha <= 0)
        return DrawButtonImage(g, IsOver() || IsDown() ? m_OverLook : m_NormalLook, 0, 0);

    // The normal look lies beneath a partial over look; at full alpha it is not needed. An alpha
    // of 0.5 gives 127, as 127.5 is truncated.
    if (m_fOverAlpha < 1)
        DrawButtonImage(g, m_NormalLook, 0, 0);
    g.m_bColorizeImages = true;
    g.m_Color = {255, 255, 255, TruncToInt(m_fOverAlpha * 255)};
    DrawButtonImage(g, m_OverLook, 0, 0);
    // Switched off again so that later images are not drawn with this colour.
    g.m_bColorizeImages = false;
}

void ButtonWidget::DrawButtonImage(Graphics& g, const Look& look, int x, int y)
{
    // A cell of width 0 stands for the look's whole image. Other cells are cut from the normal
    // look's image, whichever look is being drawn.
    if (look.cell.width == 0)
        g.DrawImage(look.image, x, y);
    else
        g.DrawImageSrcRect(m_NormalLook.image, x, y, look.cell);
}

void ButtonWidget::DrawLabel(Graphics& g, int shift, bool lit)
{
    if (!m_pFont)
        return;
    const int x = GetJustifiedX(m_pFont->StringWidth(m_strLabel), m_LabelJustification);
    const int ascent = m_pFont->GetAscent();
    // The baseline that roughly centres the text: height 30 and ascent 12 give (30 - 2 - 1 + 12) /
    // 2 = 19.
    const int y = (m_iHeight - ascent / 6 - 1 + ascent) / 2;
    g.m_Color = GetColorRef(lit ? kLabelOverColor : kLabelColor);
    g.DrawString(m_strLabel, x + shift, y + shift);
}

void ButtonWidget::MouseEnter()
{
    // Without a fade-in the alpha must be 0, since DrawReleasedImage then shows the over look
    // directly instead of a fade-out left half done.
    if (m_fFadeInSpeed == 0)
        m_fOverAlpha = 0;
    MarkHoverChange();
    if (m_pListener)
        m_pListener->ButtonMouseEnter(m_iId);
}

void ButtonWidget::MouseLeave()
{
    if (m_fFadeOutSpeed == 0)
        m_fOverAlpha = 0;
    else if (m_fFadeOutSpeed > 0 && m_fOverAlpha == 0)
        m_fOverAlpha = 1; // it did not fade in, so the over look was fully there
    MarkHoverChange();
    if (m_pListener)
        m_pListener->ButtonMouseLeave(m_iId);
}

void ButtonWidget::MarkHoverChange()
{
    // Skips the redraw when hovering changes neither the image nor the label colour.
    if (IsDown() || m_OverLook.IsSet() || GetColorRef(kLabelColor) != GetColorRef(kLabelOverColor))
        MarkDirty();
}

void ButtonWidget::MouseMove(int x, int y)
{
    if (m_pListener)
        m_pListener->ButtonMouseMove(m_iId, x, y);
}

void ButtonWidget::MouseDown(int, int, MouseButton, int clickCount)
{
    // The button is still used after this call, so the listener must not destroy it from here; the
    // same holds for ButtonDepress and ButtonDownTick.
    if (m_pListener)
        m_pListener->ButtonPressClick(m_iId, clickCount);
    MarkDirty();
}

void ButtonWidget::MouseUp(int, int, MouseButton, int)
{
    // A release outside the button reports no click, but it still needs the redraw below.
    if (m_pListener && IsOver() && GetManager() && GetManager()->HasFocus())
        m_pListener->ButtonDepress(m_iId);
    MarkDirty();
}

} // namespace Fw
