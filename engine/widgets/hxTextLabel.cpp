/*
 * Draws a translated text in its box, with justification, wrapping, a letter-by-letter reveal, a
 * shadow and a strike-out line. Setting the text, the font scale or the fit flag may refit the
 * scale to the box. For each draw the shared font is scaled and stored in the graphics object, the
 * text is broken into lines, and then the shadow, the letters and the line are drawn in that
 * order. The drawing helpers measure with that stored font, so it has to be set before they run.
 */
#include "engine/widgets/hxTextLabel.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"
#include "engine/loc/LocKit.h"
#include "engine/widgets/hxDrawing.h"
#include "engine/widgets/hxTextLines.h"
#include "framework/base/Strings.h"
#include "framework/graphics/Graphics.h"
#include "framework/media/fonts/ImageFont.h"

using Fw::SaturateToInt;
using Fw::TruncToInt;

namespace {

constexpr int kDefaultSize = 100;
constexpr float kMouseOverScale = 1.1f;
constexpr float kMouseOverStiffness = 10;
constexpr int kFadeSteps = 5; // from a solid letter to an unseen one
constexpr int kCentred = 0;
constexpr int kAtTheEnd = 1;

// "screen\Intro1\layout.xml" has the sheet "intro1_layout".
std::string SheetOfLayout(std::string_view layoutFile)
{
    constexpr std::string_view kScreens = "screen\\";
    // Lower case makes the search ignore the case of the path, and the sheet's name comes out in
    // lower case too.
    const std::string path = Fw::StringToLower(layoutFile);
    const size_t found = path.find(kScreens);
    // A layout outside the screens' folder has no sheet of its own.
    if (found == std::string::npos)
        return {};
    const std::string below = path.substr(found + kScreens.size());
    // Keeps the folder right below: "intro1\layout.xml" becomes "intro1". Without a further
    // backslash the whole rest is used.
    return below.substr(0, below.find('\\')) + "_layout";
}

} // namespace

const hxPropertyTable& hxTextLabel::Properties()
{
    using Self = hxTextLabel;
    // While "FitBox" is on, a new "FontScale" is at once replaced by the fitted one, unless the
    // text has no width.
    static const hxPropertyTable table = hxCommonProperty::WithGeometry({
        hxProperty("Color", &Self::m_Color),
        hxProperty("FontName", &Self::m_strFontName),
        hxProperty("OnClickCallback", &Self::m_strOnClick),
        hxCommonProperty::IgnoreMouseClicks(),
        hxProperty("Text", &Self::m_strText).SetBy(&Self::SetTranslatedText).Then(&Self::FitIfBoxed),
        hxProperty("FontScale", &Self::m_fFontScale).FiveDecimals().Then(&Self::FitIfBoxed),
        hxProperty("Justification", &Self::m_iJustification),
        hxProperty("StrikeOut", &Self::m_bStrikeOut),
        hxCommonProperty::Visible(),
        hxProperty("Teletype", &Self::m_fTeletype).FiveDecimals(),
        hxProperty("ScaleOnMouseOver", &Self::m_bScaleOnMouseOver),
        hxProperty("Wrapping", &Self::m_bWrapping),
        hxCommonProperty::Layer(),
        OffsetProperty("OffsetTop", &Self::m_fOffsetY),
        OffsetProperty("OffsetLeft", &Self::m_fOffsetX),
        hxProperty("Border", &Self::m_bBorder),
        hxProperty("FitBox", &Self::m_bFitBox).Then(&Self::FitIfBoxed),
        hxProperty("MouseOverColor", &Self::m_MouseOverColor),
        hxProperty("VJustification", &Self::m_iVerticalJustification),
        hxProperty("AnimScale", &Self::m_fAnimScale).Unreported(),
        hxProperty("AnimColor", &Self::m_AnimColor),
    });
    return table;
}

// A float that is set as an integer, which keeps the letters on whole pixels.
hxPropertyInfo hxTextLabel::OffsetProperty(std::string_view name, float Fw::WidgetContainer::*offset)
{
    hxPropertyInfo property = hxPropertyAt<hxTextLabel>(name, offset);
    property.customSet = [offset](hxWidget& widget, int index, std::string_view text, int flags) {
        // The cast holds because the property is only in this class's table.
        auto& label = static_cast<hxTextLabel&>(widget);
        // The present value is truncated as well, so that the integer setter works from a whole
        // number.
        label.*offset = float(label.ApplyIntProperty(index, TruncToInt(label.*offset), text, flags));
    };
    return property;
}

hxTextLabel::hxTextLabel(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
    , m_strSheet(SheetOfLayout(desc.layoutFile))
{
    Resize(0, 0, kDefaultSize, kDefaultSize);
    m_MouseOverScale.SetStiffness(kMouseOverStiffness);
    // Value and target start equal, so a new label does not grow or shrink on its first frames.
    m_MouseOverScale.SetValue(1);
    m_MouseOverScale.SetTarget(1);
}

void hxTextLabel::SetTranslatedText(int index, std::string_view text, int flags)
{
    // The lookup wants a terminated string, which a view does not promise.
    const std::string key(text);
    // Only with no flags set is the text taken as a key to translate; otherwise it is applied as
    // it stands.
    m_strText = ApplyStringProperty(index, m_strText, flags == 0 ? Loc.GetText(key.c_str(), m_strSheet) : text, flags);
}

void hxTextLabel::FitIfBoxed()
{
    if (m_bFitBox)
        FitTextToWidth(1);
}

void hxTextLabel::FitTextToWidth(float maxScale)
{
    // Measured at scale 1, so the result does not depend on the scale in force. A width of 0 would
    // be divided by, so such a text keeps its old scale and shift.
    const int textWidth = PrepareFont(1).StringWidth(m_strText);
    if (textWidth == 0)
        return;
    m_fFontScale = std::min(float(m_iWidth) / float(textWidth), maxScale);
    // Moves the smaller text down by half the height it lost. A text 200 wide in a box of 100 by
    // 40 gets the scale 0.5 and moves down by 10.
    m_iFitShift = TruncToInt((1 - m_fFontScale) * float(m_iHeight) * 0.5f);
}

void hxTextLabel::UpdateF(float step)
{
    m_MouseOverScale.Update(step);
}

void hxTextLabel::OnClick(int x, int y, Fw::MouseButton button, int /*clickCount*/)
{
    if (button == Fw::MouseButton::Left)
        RunCallback(m_strOnClick, {.x = x, .y = y});
}

// All labels of one font share it, so each sets its own scale before every use.
Fw::ImageFont& hxTextLabel::PrepareFont(float scale) const
{
    Fw::ImageFont& font = gHxResourceCache->GetFont(m_strFontName);
    font.SetScale(scale);
    font.EnsureLayersPrepared();
    return font;
}

void hxTextLabel::DrawContent(Fw::Graphics& g)
{
    // Nothing can show in either colour, so the font is not even fetched.
    if (m_Color.alpha == 0 && m_MouseOverColor.alpha == 0)
        return;
    // Only the target is set here; UpdateF moves the value towards it, so the size changes
    // gradually.
    m_MouseOverScale.SetTarget(IsHovered() && m_bScaleOnMouseOver ? kMouseOverScale : 1);
    // The three scales multiply: a hovered label at 1.1, fitted to 0.5 and not animated, is drawn
    // at 0.55.
    Fw::ImageFont& font = PrepareFont(m_MouseOverScale.GetValue() * (m_fAnimScale * m_fFontScale));
    if (!font.IsLoaded())
        return;
    g.m_pFont = &font;

    const std::optional<int> wrapWidth = m_bWrapping ? std::optional(m_iWidth) : std::nullopt;
    const std::vector<hxTextLine> lines = hxBreakIntoLines(m_strText, font, wrapWidth, CountRevealedBytes());
    const float baseLine = float(font.GetAscent()) + GetTopMargin(float(lines.size()) * float(font.GetHeight()));
    if (m_bBorder) {
        g.m_Color = {0, 0, 0, hxModulate(m_Color, m_AnimColor).alpha};
        // The border is a black copy one pixel to the right and down. It goes first, so that the
        // text covers most of it, and takes only the alpha of the text's colour.
        DrawLines(g, lines, 1, baseLine + 1);
    }
    // Has to come after the border, which leaves its own colour in the graphics object.
    hxSetTint(g, GetTextColor());
    DrawLines(g, lines, 0, baseLine);
    if (m_bStrikeOut)
        DrawStrikeOut(g);
}

// The count starts below 0, so that the first letters fade in like the rest.
int hxTextLabel::CountRevealedBytes() const
{
    // The steps added to the length let the last letters finish their fade at 1. For 10 bytes the
    // count is -5 at 0, 7 - 5 = 2 at 0.5, and 10 at 1.
    return SaturateToInt(int64_t(TruncToInt(float(m_strText.size() + kFadeSteps) * m_fTeletype)) - kFadeSteps);
}

float hxTextLabel::GetTopMargin(float textHeight) const
{
    // Negative when the text is taller than the box: centred text then sticks out equally at both
    // ends, and text set to the end sticks out at the top. Two lines of 20 in a box of 100 leave
    // 60, so the margin is 30 or 60.
    const float room = float(m_iHeight) - textHeight;
    if (m_iVerticalJustification == kCentred)
        return room / 2;
    return m_iVerticalJustification == kAtTheEnd ? room : 0;
}

Color hxTextLabel::GetTextColor() const
{
    // One reserved colour means that hovering changes nothing.
    const bool highlighted = IsHovered() && m_MouseOverColor != kNoMouseOverColor;
    return hxModulate(highlighted ? m_MouseOverColor : m_Color, m_AnimColor);
}

void hxTextLabel::DrawLines(Fw::Graphics& g, const std::vector<hxTextLine>& lines, int x, float baseLine) const
{
    // Summed in 64 bits and saturated for each line, so that a long text cannot overflow.
    int64_t y = int64_t(TruncToInt(baseLine)) + m_iFitShift;
    for (const hxTextLine& line : lines) {
        DrawTeletypeLine(g, line, x, SaturateToInt(y));
        y += g.m_pFont->GetHeight();
    }
}

// Each fading letter is justified by itself and takes the plain "Color", so the effect suits left-aligned text only.
void hxTextLabel::DrawTeletypeLine(Fw::Graphics& g, const hxTextLine& line, int x, int y) const
{
    const auto justification = Fw::Justification(m_iJustification);
    const std::string_view text = line.text;
    const size_t solid = std::min(size_t(line.revealed), text.size());
    if (solid > 0)
        WriteString(g, text.substr(0, solid), x, y, m_iWidth, justification);

    size_t letter = solid;
    // The letters after the solid ones get 4, 3, 2 and 1 fifths of the alpha: from 255 that is
    // 204, 153, 102 and 51. Multiplying before dividing matters, as 4 / 5 alone would be 0 in
    // integers.
    for (int step = kFadeSteps - 1; step > 0 && letter < text.size(); --step, ++letter) {
        g.m_Color = {m_Color.red, m_Color.green, m_Color.blue, step * m_Color.alpha / kFadeSteps};
        // The width of everything before the letter gives its place, solid and fading letters
        // alike.
        const int left = SaturateToInt(int64_t(x) + g.m_pFont->StringWidth(text.substr(0, letter)));
        WriteString(g, text.substr(letter, 1), left, y, m_iWidth, justification);
    }
}

void hxTextLabel::DrawStrikeOut(Fw::Graphics& g) const
{
    constexpr int kThickness = 2;
    constexpr float kRise = 0.3f; // above the base line, as a part of the ascent

    // A count above 0 strikes out only that many leading bytes; otherwise, or when it exceeds the
    // text, the whole text is measured.
    const size_t length = m_iStrikeOutChars > 0 ? size_t(m_iStrikeOutChars) : std::string::npos;
    const int width = g.m_pFont->StringWidth(std::string_view(m_strText).substr(0, length));
    // Only centred text moves the line; for the other justifications it starts at the left edge.
    const int x = m_iJustification == kCentred ? int((int64_t(m_iWidth) - width) / 2) : 0;
    // At scale 1 with an ascent of 20 the line lies 14 pixels down, and the fit's shift is added
    // as for the letters.
    const int64_t y = int64_t(TruncToInt(float(g.m_pFont->GetAscent()) * (1 - kRise * m_fFontScale))) + m_iFitShift;
    g.FillRect(x, SaturateToInt(y), width, kThickness);
}
