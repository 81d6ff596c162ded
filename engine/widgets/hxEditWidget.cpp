/*
 * Makes the stock text field configurable from a layout. Colour rows go straight to the stock
 * control's colours, while handlers attached to some rows carry a change further. A new text
 * colour also sets the two selection colours, and a new font name or scale hands the control a
 * font scaled afresh.
 */
#include "engine/widgets/hxEditWidget.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"
#include "framework/media/fonts/ImageFont.h"

const hxPropertyTable& hxEditWidget::Properties()
{
    using Self = hxEditWidget;
    static const hxPropertyTable table = hxCommonProperty::WithGeometry({
        hxCommonProperty::StockColor("Color", kTextColor).Then(&Self::DeriveSelectionColors),
        hxProperty("FontName", &Self::m_strFontName).Then(&Self::ApplyFont),
        hxProperty("OnClickCallback", &Self::m_strOnClick),
        hxProperty<Self>("Text", &Self::GetText, &Self::AssignText),
        hxProperty("FontScale", &Self::m_fFontScale).FiveDecimals().Then(&Self::ApplyFont),
        hxProperty("StrikeOut", &Self::m_bStrikeOut),
        hxCommonProperty::Visible(),
        hxCommonProperty::StockColor("BackColor", kBackgroundColor),
        hxCommonProperty::StockColor("OutlineColor", kOutlineColor),
        hxPropertyAt<Self>("Middle", &Self::m_bCentered),
        hxCommonProperty::Layer(),
    });
    return table;
}

hxEditWidget::hxEditWidget(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
{
    constexpr Color kAllButInvisible{1, 1, 1, 1};
    SetColor(kTextColor, Color::Black);
    SetColor(kBackgroundColor, kAllButInvisible);
    SetColor(kOutlineColor, kAllButInvisible);
}

void hxEditWidget::DeriveSelectionColors()
{
    // The text colour becomes the selection's background and selected text gets its inverse: {255,
    // 200, 0} leads to {0, 55, 255} on {255, 200, 0}, with the alpha kept.
    const Color text = GetColorRef(kTextColor);
    SetColor(kSelectionColor, text);
    SetColor(kSelectedTextColor, {255 - text.red, 255 - text.green, 255 - text.blue, text.alpha});
}

// The control keeps a duplicate, so labels that scale the cached font later do not reach it.
void hxEditWidget::ApplyFont()
{
    Fw::ImageFont& font = gHxResourceCache->GetFont(m_strFontName);
    // The scale must be on the font before the control takes its duplicate.
    font.SetScale(m_fFontScale);
    SetFont(font);
    font.EnsureLayersPrepared();
}
