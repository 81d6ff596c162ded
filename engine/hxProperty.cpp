/*
 * Turns property values into text and back, and builds the table rows that widget classes share. A
 * row made here reaches its value through the widget it is given at each call, so one table serves
 * all widgets of a class. The modifiers FiveDecimals, Unreported and ShownAs change a temporary
 * row and pass it on, which lets them be chained inside a table.
 */
#include "engine/hxProperty.h"

#include "framework/base/Strings.h"
#include "framework/widgets/Widget.h"

namespace {

// The field belongs to the framework's widget, not to the hxWidget. It is looked up at each
// access, so the row keeps no pointer to either.
template <class Value, class Part>
hxPropertyInfo FrameworkField(std::string_view name, Value Part::*field)
{
    return hxPropertyAt<hxWidget>(name,
                                  [field](hxWidget& widget) -> Value& { return widget.GetFrameworkWidget()->*field; });
}

} // namespace

std::string hxFormatProperty(const hxPropertyValue& value, bool fiveDecimals)
{
    if (const auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const auto* color = std::get_if<Color>(&value))
        return Fw::StrFormat("0x%08x", color->ToArgb());
    // The precision is an argument of the format: 1.5 becomes "1.50000" with five decimals and
    // "1.500000" without.
    if (const auto* number = std::get_if<float>(&value))
        return Fw::StrFormat("%.*f", fiveDecimals ? 5 : 6, *number);
    return std::get<std::string>(value);
}

std::string hxFormatShortest(float value)
{
    // Six significant digits without trailing zeros: 0.5 gives "0.5", but 1234567 gives
    // "1.23457e+06".
    return Fw::StrFormat("%g", value);
}

int hxParseIntProperty(std::string_view text)
{
    return Fw::ParseInt(text, 0);
}

Color hxParseColorProperty(std::string_view text)
{
    return Color::FromArgb(Fw::ParseUnsigned(text, 0));
}

float hxParseFloatProperty(std::string_view text)
{
    return float(Fw::ParseDouble(text));
}

hxPropertyInfo hxPropertyInfo::FiveDecimals() &&
{
    fiveDecimals = true;
    return std::move(*this);
}

hxPropertyInfo hxPropertyInfo::Unreported() &&
{
    reported = false;
    return std::move(*this);
}

hxPropertyInfo hxPropertyInfo::ShownAs(hxPropertyType shownType) &&
{
    // Only the type told to the editor changes. The reader and writer still use the value's own
    // type.
    type = shownType;
    return std::move(*this);
}

hxPropertyTable hxCommonProperty::WithGeometry(const hxPropertyTable& own)
{
    hxPropertyTable table{
        hxProperty<hxWidget>("Top", &hxWidget::GetTop, &hxWidget::SetTop),
        hxProperty<hxWidget>("Left", &hxWidget::GetLeft, &hxWidget::SetLeft),
        hxProperty<hxWidget>("Width", &hxWidget::GetWidth, &hxWidget::SetWidth),
        hxProperty<hxWidget>("Height", &hxWidget::GetHeight, &hxWidget::SetHeight),
        hxProperty<hxWidget>("zOrder", &hxWidget::GetZOrder, &hxWidget::ChangeZOrder),
    };
    // The order of rows is that of the layout file, so the geometry comes before the class's own
    // properties.
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

hxPropertyInfo hxCommonProperty::Layer()
{
    return hxProperty("Layer", &hxWidget::m_iLayer);
}

// Only the flag changes: the pointer is not tested again until something moves, so showing a widget runs no callback.
hxPropertyInfo hxCommonProperty::Visible()
{
    return FrameworkField("Visible", &Fw::Widget::m_bVisible);
}

hxPropertyInfo hxCommonProperty::IgnoreMouseClicks()
{
    // The framework's flag has the opposite sense: writing 1 here stores false in m_bMouseVisible,
    // and reading turns it round again.
    return hxProperty<hxWidget>(
        "IgnoreMouseClicks", [](hxWidget& widget) { return !widget.GetFrameworkWidget()->m_bMouseVisible; },
        [](hxWidget& widget, bool ignore) { widget.GetFrameworkWidget()->m_bMouseVisible = !ignore; });
}

hxPropertyInfo hxCommonProperty::OffsetTop()
{
    return FrameworkField("OffsetTop", &Fw::Widget::m_fOffsetY).Unreported();
}

hxPropertyInfo hxCommonProperty::OffsetLeft()
{
    return FrameworkField("OffsetLeft", &Fw::Widget::m_fOffsetX).Unreported();
}

// The row keeps only a view of the name, so the text must outlive it. The index is copied into
// both functions.
hxPropertyInfo hxCommonProperty::StockColor(std::string_view name, int index)
{
    return hxProperty<hxWidget>(
        name, [index](hxWidget& widget) { return widget.GetFrameworkWidget()->GetColorRef(index); },
        [index](hxWidget& widget, Color color) { widget.GetFrameworkWidget()->SetColor(index, color); });
}
