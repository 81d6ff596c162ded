// A widget on its way into a layout file.
#pragma once

#include "tools/standin/Family.h"

#include <deque>
#include <optional>

namespace StandIn {

struct Role;

struct Widget {
    Member description; // its key is the widget's name
    const Role* role = nullptr;
    std::string layout;
    std::optional<Rect> rect; // once it is placed
    int zOrder = 0;
    // The engine applies them in this order, and some depend on those before.
    std::vector<std::pair<std::string, std::string>> properties;

    const std::string& Name() const { return description.key; }
    bool TakesClicks() const;

    void Set(const std::string& property, const std::string& value);
    void Set(const std::string& property, double value);
    // Empty when it is not set.
    std::string Get(std::string_view property) const;
    std::string ToXml() const;
};

// The widgets of all layouts of one screen, which share one set of names.
class Cast {
public:
    Widget& Add(Widget widget);
    Widget& Find(const Node& name);
    // A point, or the centre of the widget of that name.
    Point PlaceOf(const Node& place);
    std::vector<Widget*> InLayout(std::string_view layout);

private:
    std::deque<Widget> m_vWidgets;
};

std::string NumberText(double value);

} // namespace StandIn
