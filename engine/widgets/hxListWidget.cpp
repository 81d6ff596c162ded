/*
 * Draws the stock list over pictures and turns a left press into a callback. Draw() works in
 * layers: the pictures and the flash come first, then the stock list with its text, and the
 * selection frame is deferred. The pictures show through because the constructor makes the stock
 * background and selection colours clear; a layout that sets these colours can cover them. The
 * font belongs to the resource cache, and the list merely points at it.
 */
#include "engine/widgets/hxListWidget.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxCallbackArgs.h"
#include "engine/hxProperty.h"
#include "framework/base/Numbers.h"
#include "framework/graphics/Image.h"
#include "framework/media/fonts/ImageFont.h"

namespace {

constexpr const char* kDefaultFont = R"(fonts\vinerhanditc16bold.txt)";
constexpr int kDefaultSize = 100;
constexpr int kDefaultInterval = 20;
constexpr int kTopMargin = 4;

// By ListWidget::ColorIndex. Background, outline and selection are clear, so that the lines' pictures show.
constexpr Color kClear{255, 255, 255, 0};
constexpr Color kDefaultColors[] = {kClear, kClear, {255, 200, 200, 200}, Color::White, kClear, Color::White};

} // namespace

const hxPropertyTable& hxListWidget::Properties()
{
    using Self = hxListWidget;
    static const hxPropertyTable table = hxCommonProperty::WithGeometry({
        hxProperty("Color", &Self::m_Color),
        hxProperty("ItemImage", &Self::m_strItemImage),
        hxProperty("HoverImage", &Self::m_strHoverImage),
        hxProperty("SelectImage", &Self::m_strSelectImage),
        hxProperty("OnClickCallback", &Self::m_strOnClick),
        hxCommonProperty::IgnoreMouseClicks(),
        hxCommonProperty::Visible(),
        hxProperty("OnMouseEnterCallback", &Self::m_strOnMouseEnter),
        hxProperty("OnMouseLeaveCallback", &Self::m_strOnMouseLeave),
        hxProperty("FontName", &Self::m_strFontName).Then(&Self::ApplyFont),
        hxPropertyAt<Self>("Interval", &Self::m_iLineHeight),
        hxProperty<Self>("Centered", &Self::IsCentered, &Self::SetCentered),
        hxCommonProperty::Layer(),
        hxCommonProperty::StockColor("Color_BKG", kBackgroundColor),
        hxCommonProperty::StockColor("Color_OUTLINE", kOutlineColor),
        TextColorProperty(),
        hxCommonProperty::StockColor("Color_HILITE", kHiliteColor),
        hxCommonProperty::StockColor("Color_SELECT", kSelectionColor),
        hxCommonProperty::StockColor("Color_SELECT_TEXT", kSelectedTextColor),
    });
    return table;
}

// Setting it colours only the lines that are added later. It is reading it that recolours those already there, which
// is how the editor comes to show a change.
hxPropertyInfo hxListWidget::TextColorProperty()
{
    const auto read = [](hxListWidget& list) {
        list.ResetLineColors();
        return list.GetColorRef(kTextColor);
    };
    // The empty setter is a placeholder, since SetBy() puts SetTextColor() in its place.
    return hxProperty<hxListWidget>("Color_TEXT", read, [](hxListWidget&, Color) {}).SetBy(&hxListWidget::SetTextColor);
}

void hxListWidget::SetTextColor(int index, std::string_view text, int flags)
{
    // The present colour is taken from the control and not through the property's reader, which
    // would recolour the existing lines.
    SetColor(kTextColor, ApplyColorProperty(index, GetColorRef(kTextColor), text, flags));
}

hxListWidget::hxListWidget(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
{
    m_pFont = &gHxResourceCache->GetFont(kDefaultFont);
    // The colours come before the lines, because a line takes the text colour in force when it is
    // added.
    SetColorsRGBA(kDefaultColors);
    // Something to look at in the editor.
    for (const char* line : {"Test 1", "Test 2", "Test 3"})
        AddLine(line);
    m_iLineHeight = kDefaultInterval;
    Resize(0, 0, kDefaultSize, kDefaultSize);
}

void hxListWidget::Draw(Fw::Graphics& g)
{
    DrawContentAndFlash(g);
    ListWidget::Draw(g); // NOLINT(bugprone-parent-virtual-call): the flash is drawn above already
    DeferSelectionFrame();
}

// The pictures do not scroll with the lines.
void hxListWidget::DrawContent(Fw::Graphics& g)
{
    // Looked up at each draw, so a changed picture name needs no handler. Where there is no
    // picture the pointer is null and skipped below.
    Fw::Image* item = gHxResourceCache->GetImage(m_strItemImage);
    Fw::Image* selection = gHxResourceCache->GetImage(m_strSelectImage);
    for (int line = 0; line < GetLineCount(); ++line) {
        // With an interval of 20 the pictures start at y 4, 24 and 44. The product is taken in 64
        // bits, as the interval is a property and can be huge.
        const int y = Fw::SaturateToInt(int64_t(m_iLineHeight) * line + kTopMargin);
        // The selection picture comes second and so lies over the item picture.
        for (Fw::Image* image : {item, line == GetSelectedLine() ? selection : nullptr}) {
            if (image)
                g.DrawImageStretched(image, 0, y, image->m_iWidth, image->m_iHeight);
        }
    }
}

void hxListWidget::OnClick(int x, int y, Fw::MouseButton button, int /*clickCount*/)
{
    if (button == Fw::MouseButton::Left)
        RunCallback(m_strOnClick, {.x = x, .y = y});
}

void hxListWidget::SetCentered(bool centered)
{
    // Switching centring off gives left alignment, whatever was set before.
    m_Justification = centered ? Fw::Justification::Centre : Fw::Justification::Left;
}

void hxListWidget::ApplyFont()
{
    // The text field duplicates its font, but this list uses the cached one, so a scale set on
    // that font elsewhere shows here too.
    m_pFont = &gHxResourceCache->GetFont(m_strFontName);
}
