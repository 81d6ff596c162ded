// What a widget is for. The role decides its class, its place in the stack, whether it takes clicks and how it looks.
#pragma once

#include "tools/standin/Files.h"
#include "tools/standin/Picture.h"
#include "tools/standin/Widget.h"

namespace StandIn {

// What the widgets of one screen are dressed from, and where their pictures go.
struct Wardrobe {
    std::string folder;
    Cast cast;
    Gallery gallery;
    Files files;
};

struct Role {
    enum class Body {
        Thing,  // the player must be able to reach it
        Plain,  // takes up room
        Airy,   // takes up none
        Effect, // has no rectangle in the engine
    };

    std::string_view name;
    std::string_view className;
    int rank;
    bool takesClicks;
    Body body;
    // Sets the properties of a widget that has been placed, and draws its picture.
    void (*dress)(Widget&, Wardrobe&);
};

// Also refuses keys that a widget cannot have.
const Role& RoleOf(const Node& description);

// For a widget whose description gives no size.
Point NaturalSize(const Widget& widget, const Gallery& gallery);
// Where an exit that leads its way is looked for.
std::optional<Point> UsualPlace(const Widget& widget);
// The chains of widgets that a `links` joins; none for other roles.
std::vector<std::vector<Node>> LinkedNames(const Widget& widget);

// Sets all properties: the rectangle, the role's own, and last those of the description.
void Dress(Widget& widget, Wardrobe& wardrobe);

} // namespace StandIn
