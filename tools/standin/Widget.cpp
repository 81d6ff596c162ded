/*
 * Collects a widget's properties and writes them as XML, and keeps the widgets of a screen in a
 * cast where they are found by name or by layout. The references and pointers that the cast hands
 * out are for changing widgets in place until ToXml is called.
 */
#include "tools/standin/Widget.h"

#include "tools/standin/Role.h"
#include "tools/standin/Xml.h"

#include <cstdio>

namespace StandIn {

// Goes by the description and not by the properties, so setting "IgnoreMouseClicks" with Set has
// no effect here.
bool Widget::TakesClicks() const
{
    const Node& ignores = description["IgnoreMouseClicks"];
    return ignores ? ignores.Integer() == 0 : role->takesClicks;
}

void Widget::Set(const std::string& property, const std::string& value)
{
    for (auto& [name, old] : properties) {
        if (name == property) {
            // A new value keeps the old position, so the order in which properties are applied
            // does not change.
            old = value;
            return;
        }
    }
    properties.emplace_back(property, value);
}

void Widget::Set(const std::string& property, double value)
{
    Set(property, NumberText(value));
}

std::string Widget::Get(std::string_view property) const
{
    for (const auto& [name, value] : properties) {
        if (name == property)
            return value;
    }
    return {};
}

std::string Widget::ToXml() const
{
    // The role must be set by now. Values are escaped, but property names are written as they are.
    std::string xml = "  <Widget" + XmlAttribute("class", role->className) + XmlAttribute("name", Name()) + ">\n";
    for (const auto& [name, value] : properties)
        xml += "    <" + name + XmlAttribute("value", value) + "/>\n";
    return xml + "  </Widget>\n";
}

Widget& Cast::Add(Widget widget)
{
    for (const Widget& other : m_vWidgets) {
        if (other.Name() == widget.Name())
            widget.description.Fail("the name \"" + widget.Name() + "\" is taken, at " + other.description.place);
    }
    // Growing a deque at its end leaves its elements where they are, so references from earlier
    // calls stay valid.
    return m_vWidgets.emplace_back(std::move(widget));
}

Widget& Cast::Find(const Node& name)
{
    const auto found = std::ranges::find(m_vWidgets, name.Text(), &Widget::Name);
    if (found == m_vWidgets.end())
        name.Fail("there is no widget \"" + name.text + "\"");
    return *found;
}

Point Cast::PlaceOf(const Node& place)
{
    // A widget that is named here must have been placed, or value() throws.
    return place.kind == Node::Kind::List ? place.AsPoint() : Find(place).rect.value().Centre();
}

std::vector<Widget*> Cast::InLayout(std::string_view layout)
{
    std::vector<Widget*> widgets;
    for (Widget& widget : m_vWidgets) {
        if (widget.layout == layout)
            widgets.push_back(&widget);
    }
    return widgets;
}

std::string NumberText(double value)
{
    char text[32];
    // Six significant digits without trailing zeros: 1 gives "1", a third gives "0.333333" and a
    // million "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace StandIn
