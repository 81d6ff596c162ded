/*
 * Lays out widgets in two stages: Placer gives out rectangles and stack orders, then CheckReach
 * tests the outcome. Widgets whose description fixes a place are put as soon as the widgets they
 * refer to have a rectangle. The others search the stage for free room near a wished point, and
 * after each such find the described ones get another chance. The rect and zOrder in the widgets
 * are the shared state: an empty rect means not placed yet, and CheckReach reads rects without
 * testing, so it has to run last.
 */
#include "tools/standin/Placement.h"

#include "tools/standin/Dice.h"

#include <utility>

namespace StandIn {

namespace {

bool HasAny(const Node& description, const Words& keys)
{
    return std::ranges::any_of(keys, [&](std::string_view key) { return bool(description[key]); });
}

Point GridPlace(const Node& grid, int index)
{
    grid.AllowOnly({"at", "pitch", "columns", "rows"});
    const Node& count = grid["rows"] ? grid["rows"] : grid.Require("columns");
    if (count.Integer() < 1)
        count.Fail("a grid has at least one row and column");
    const auto [line, step] = std::div(index, count.Integer());
    const Point cell = grid["rows"] ? Point{double(line), double(step)} : Point{double(step), double(line)};
    const Point pitch = grid.Require("pitch").AsPoint();
    return grid.Require("at").AsPoint() + Point{cell.x * pitch.x, cell.y * pitch.y};
}

Point CirclePlace(const Node& circle, const Member& member)
{
    circle.AllowOnly({"at", "radius"});
    // Index 0 sits at -90 degrees and the rest follow at equal steps: of 8 members, index 1 gets
    // 45 - 90 = -45. The 360.0 keeps the division from being cut to whole degrees.
    const double degrees = 360.0 * member.index / member.count - 90;
    return circle.Require("at").AsPoint() + Point::Polar(circle.Require("radius").Number(), degrees);
}

class Placer {
public:
    Placer(const std::vector<Widget*>& widgets, const Stage& stage, Wardrobe& wardrobe)
        : m_vWidgets(widgets)
        , m_Stage(stage)
        , m_Wardrobe(wardrobe)
    {
    }

    // Those that know their place take it before the exits look for theirs, and the rest get what is left.
    void PlaceAll()
    {
        PlaceDescribed();
        for (const bool exits : {true, false}) {
            for (Widget* widget : m_vWidgets) {
                if (!IsDescribed(*widget) && UsualPlace(*widget).has_value() == exits) {
                    Put(*widget, FindRoom(*widget), {});
                    // What hangs on the widget just put must claim its room before the next
                    // search, or that search could take it.
                    PlaceDescribed();
                }
            }
        }
        for (const Widget* widget : m_vWidgets) {
            if (!widget->rect)
                widget->description.Fail("the place of \"" + widget->Name() + "\" depends on itself");
        }
    }

private:
    using Anchors = std::vector<const Widget*>;

    // How strict a search is: `gap` is kept free around what is already placed, and without
    // `sparesDecor` just the widgets that take clicks are in the way.
    struct Manners {
        double gap;
        bool sparesDecor;
    };

    static constexpr double kLattice = 4;

    static bool IsDescribed(const Widget& widget)
    {
        return HasAny(widget.description, {"at", "rect", "on", "covers", "grid", "circle", "links", "rope"});
    }

    static bool TakesRoom(const Widget& widget)
    {
        return widget.role->body == Role::Body::Thing || widget.role->body == Role::Body::Plain;
    }

    // A rope's ends are not among the anchors, so a rope waits for nobody and, with no other place
    // given, gets the whole stage area.
    Anchors AnchorsOf(const Widget& widget) const
    {
        std::vector<std::vector<Node>> lists = LinkedNames(widget);
        lists.push_back(NamesIn(widget.description["on"]));
        lists.push_back(NamesIn(widget.description["covers"]));
        Anchors anchors;
        for (const std::vector<Node>& names : lists) {
            for (const Node& name : names)
                anchors.push_back(&m_Wardrobe.cast.Find(name));
        }
        return anchors;
    }

    void PlaceDescribed()
    {
        // Passes repeat until one puts nothing. If A lies on B, B on C, and C has an `at`, listed
        // in that order, the first pass puts C, the second B, the third A, and the fourth ends the
        // loop.
        for (bool progress = true; std::exchange(progress, false);) {
            for (Widget* widget : m_vWidgets) {
                if (widget->rect || !IsDescribed(*widget))
                    continue;
                const Anchors anchors = AnchorsOf(*widget);
                if (std::ranges::all_of(anchors, [](const Widget* anchor) { return anchor->rect.has_value(); })) {
                    Put(*widget, DescribedRect(*widget, anchors), anchors);
                    progress = true;
                }
            }
        }
    }

    Point SizeOf(const Widget& widget) const
    {
        const Node& size = widget.description["size"];
        return size ? size.AsSize() : NaturalSize(widget, m_Wardrobe.gallery);
    }

    // The first key found wins: `rect`, `at`, `grid`, `circle`, then the anchors, whose union is
    // covered unless a `size` is given. The anchors must have rectangles by now, as they are read
    // without a test.
    Rect DescribedRect(const Widget& widget, const Anchors& anchors) const
    {
        const Member& description = widget.description;
        if (description["rect"])
            return description["rect"].AsRect();
        if (description["at"])
            return Rect::Around(description["at"].AsPoint(), SizeOf(widget));
        if (description["grid"])
            return Rect::Around(GridPlace(description["grid"], description.index), SizeOf(widget));
        if (description["circle"])
            return Rect::Around(CirclePlace(description["circle"], description), SizeOf(widget));
        if (anchors.empty())
            return m_Stage.area;

        Rect all = *anchors.front()->rect;
        for (const Widget* anchor : anchors)
            all = all.Union(*anchor->rect);
        return description["size"] ? Rect::Around(all.Centre(), SizeOf(widget)) : all;
    }

    void Put(Widget& widget, Rect rect, const Anchors& anchors) const
    {
        const Node& description = widget.description;
        const Point offset = description["offset"] ? description["offset"].AsPoint() : Point{};
        widget.rect = Rect{rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};

        // An anchored widget goes at least one above its highest anchor: on a stage at 100, a
        // decor of rank 2 on an object at 106 gets 107, not 102. `links` are left out so that
        // their lines keep their low rank. A `z` replaces the whole sum, the stage's part
        // included.
        int zOrder = m_Stage.zOrder + widget.role->rank;
        if (!description["links"]) {
            for (const Widget* anchor : anchors)
                zOrder = std::max(zOrder, anchor->zOrder + 1);
        }
        widget.zOrder = description["z"].Integer(zOrder);
    }

    // A crowded layout gives up its airy look, and at last lets things lie on the decoration.
    Rect FindRoom(const Widget& widget) const
    {
        constexpr Manners kManners[] = {{28, true}, {kLattice, true}, {0, false}};
        const Point size = SizeOf(widget);
        const Point wish = UsualPlace(widget).value_or(WishOf(widget));
        for (const Manners& manners : kManners) {
            if (const std::optional<Rect> room = NearestRoom(size, wish, manners))
                return *room;
        }
        widget.description.Fail("there is no room left for \"" + widget.Name() + "\"");
    }

    // Anywhere below the sky. The dice go by name, so that a widget stays put when others are added.
    Point WishOf(const Widget& widget) const
    {
        const Rect& area = m_Stage.area;
        Dice dice(m_Wardrobe.folder + widget.Name());
        return area.Corner() + Point{area.width * dice.Between(0.1, 0.9), area.height * dice.Between(0.35, 0.9)};
    }

    // Tries places at steps of kLattice, from the bottom row up and from left to right. The strict
    // comparison keeps the first of two equally near ones. A size larger than the area leaves the
    // loops without a turn and gives nullopt.
    std::optional<Rect> NearestRoom(Point size, Point wish, const Manners& manners) const
    {
        std::vector<Rect> taken;
        for (const Widget* other : m_vWidgets) {
            if (other->rect && TakesRoom(*other) && (manners.sparesDecor || other->TakesClicks()))
                taken.push_back(other->rect->Grown(manners.gap));
        }
        const auto distance = [&](const Rect& rect) { return (rect.Centre() - wish).Length(); };
        const Rect& area = m_Stage.area;
        std::optional<Rect> nearest;
        for (double y = area.Bottom() - size.y; y >= area.y; y -= kLattice) {
            for (double x = area.x; x + size.x <= area.Right(); x += kLattice) {
                const Rect rect{x, y, size.x, size.y};
                const auto isInTheWay = [&](const Rect& other) { return other.Overlaps(rect); };
                if ((!nearest || distance(rect) < distance(*nearest)) && std::ranges::none_of(taken, isInTheWay))
                    nearest = rect;
            }
        }
        return nearest;
    }

    const std::vector<Widget*>& m_vWidgets;
    const Stage& m_Stage;
    Wardrobe& m_Wardrobe;
};

void CheckReach(const std::vector<Widget*>& widgets)
{
    std::vector<const Widget*> earlier;
    for (const Widget* widget : widgets) {
        const Node& description = widget->description;
        // The centre decides, so a widget may reach past kBarTop with its lower part.
        if (widget->role->body == Role::Body::Thing && widget->TakesClicks() && widget->rect->Centre().y >= kBarTop)
            description.Fail("\"" + widget->Name() + "\" lies under the bar");
        // Widgets with one of these keys may overlap others. As they are not added to `earlier`
        // either, a later widget may overlap them without complaint.
        if (!widget->TakesClicks() || HasAny(description, {"on", "covers", "z", "mask"}))
            continue;
        for (const Widget* other : earlier) {
            if (widget->rect->Overlaps(*other->rect))
                description.Fail("\"" + widget->Name() + "\" overlaps \"" + other->Name() + "\", and both take clicks");
        }
        earlier.push_back(widget);
    }
}

} // namespace

void Place(const std::vector<Widget*>& widgets, const Stage& stage, Wardrobe& wardrobe)
{
    Placer(widgets, stage, wardrobe).PlaceAll();
    CheckReach(widgets);
}

} // namespace StandIn
