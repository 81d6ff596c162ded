// How a widget class describes its properties: one table, whose order is that of the layout file. A row says where
// the value lives; parsing, formatting and the report to the editor follow from the value's type.
//     hxProperty("Image", &hxRope::m_strImage).Then(&hxRope::OnImageChanged),
//     hxProperty("Rotate", &hxBitmapWidget::m_fRotate).FiveDecimals(),
#pragma once

#include "engine/hxWidget.h"

#include <functional>
#include <type_traits>
#include <variant>

// In the order of hxPropertyType.
using hxPropertyValue = std::variant<std::string, int, Color, float>;

// The text forms: "%d", "0x%08x" and "%f"; a float also with five decimals, or with six significant digits.
std::string hxFormatProperty(const hxPropertyValue& value, bool fiveDecimals = false);
std::string hxFormatShortest(float value);
int hxParseIntProperty(std::string_view text);
Color hxParseColorProperty(std::string_view text);
float hxParseFloatProperty(std::string_view text);

struct hxPropertyInfo {
    using Reader = std::function<hxPropertyValue(hxWidget&)>;
    using Writer = std::function<void(hxWidget&, hxPropertyValue)>;
    using Reaction = std::function<void(hxWidget&, int flags)>;
    using Setter = std::function<void(hxWidget&, int index, std::string_view text, int flags)>;

    std::string_view name; // a literal
    hxPropertyType type;   // what the editor is told
    Reader read;
    Writer write;
    Reaction afterWrite = {};
    Setter customSet = {};
    bool fiveDecimals = false;
    bool reported = true;

    hxPropertyInfo FiveDecimals() &&;
    hxPropertyInfo Unreported() &&;
    hxPropertyInfo ShownAs(hxPropertyType shownType) &&;

    // Calls a member function after every write. It may take the write's flags.
    template <class Widget, class... Flags>
    hxPropertyInfo Then(void (Widget::*member)(Flags...)) &&
    {
        afterWrite = [member](hxWidget& widget, [[maybe_unused]] int flags) {
            (static_cast<Widget&>(widget).*member)(Flags(flags)...);
        };
        return std::move(*this);
    }

    // For a property with rules of its own: the member function parses, reports and stores.
    template <class Widget>
    hxPropertyInfo SetBy(void (Widget::*member)(int index, std::string_view text, int flags)) &&
    {
        customSet = [member](hxWidget& widget, int index, std::string_view text, int flags) {
            (static_cast<Widget&>(widget).*member)(index, text, flags);
        };
        return std::move(*this);
    }
};

// A property behind two functions, get(Widget&) and set(Widget&, value). A bool travels as an integer.
template <class Widget, class Get, class Set>
hxPropertyInfo hxProperty(std::string_view name, Get get, Set set)
{
    using Value = std::remove_cvref_t<std::invoke_result_t<Get, Widget&>>;
    using Stored = std::conditional_t<std::is_same_v<Value, bool>, int, Value>;
    return {name, hxPropertyType(hxPropertyValue(Stored()).index()),
            [get](hxWidget& widget) { return hxPropertyValue(Stored(std::invoke(get, static_cast<Widget&>(widget)))); },
            [set](hxWidget& widget, hxPropertyValue value) {
                std::invoke(set, static_cast<Widget&>(widget), Value(std::get<Stored>(std::move(value))));
            }};
}

// A property that lives in a variable, which locate(Widget&) gives by reference.
template <class Widget, class Locate>
hxPropertyInfo hxPropertyAt(std::string_view name, Locate locate)
{
    return hxProperty<Widget>(name, locate,
                              [locate](Widget& widget, auto value) { std::invoke(locate, widget) = std::move(value); });
}

// A property that lives in a data member, or in a field of one, or in a field of that.
template <class Widget, class Member, class... Fields>
hxPropertyInfo hxProperty(std::string_view name, Member Widget::*member,
                          Fields... fields) requires(!std::is_function_v<Member>)
{
    return hxPropertyAt<Widget>(
        name, [=](Widget & widget) -> auto& { return ((widget.*member).*....*fields); });
}

// The rows that the classes have in common.
struct hxCommonProperty {
    // "Top", "Left", "Width", "Height" and "zOrder", followed by `own`.
    static hxPropertyTable WithGeometry(const hxPropertyTable& own);

    static hxPropertyInfo Layer();
    static hxPropertyInfo Visible();
    static hxPropertyInfo IgnoreMouseClicks();
    static hxPropertyInfo OffsetTop();
    static hxPropertyInfo OffsetLeft();
    // An entry of the stock control's colour table.
    static hxPropertyInfo StockColor(std::string_view name, int index);
};
