/*
 * Paints a background by layering shapes from far to near, chiefly in tones of one hue. A
 * setting's name picks one member function from a table, and that function calls shared helpers
 * for sky, land, floors and figures. Later layers cover earlier ones, so the order of calls
 * decides what stands in front. All chance comes from one Dice through Roll, so adding, dropping
 * or moving a roll alters whatever is rolled after it. PaintBackdrop shifts the canvas so that
 * scene coordinates fit, then adds the darkened edges and last the description's own strokes.
 */
#include "tools/standin/Backdrop.h"

#include "tools/standin/Dice.h"

namespace StandIn {

namespace {

// Land, ground and water are placed by offsets from this height, but the stars, the moon and the
// framing trees have fixed heights and would not follow a change.
constexpr double kHorizon = 400;
constexpr double kSkirting = 470; // where a wall meets the floor
constexpr Colour kLamplight{0xFFE8A850};

// Paints in the scene's coordinates. Its numbers are the drawing itself: pixels, and lightness from 0 to 1.
class Scenery {
public:
    Scenery(Canvas& canvas, const Rect& area, double hue, std::string_view seed)
        : m_Canvas(canvas)
        , m_Area(area)
        , m_fHue(hue)
        , m_Dice(seed)
    {
    }

    void Forest()
    {
        Sky();
        // Each ridge fills everything down to the bottom edge, so the farther one has to come
        // first. Nearer land is lower and darker.
        Ridge(kHorizon - 20, 0.2, 26, &Scenery::Pine, 70);
        Ridge(kHorizon + 30, 0.14, 60, &Scenery::Pine, 140);
        Ground();
        Track();
        FramingTrees();
    }

    void Graveyard()
    {
        Sky();
        Ridge(kHorizon - 10, 0.2, 190, &Scenery::Tree, 110);
        Ridge(kHorizon + 40, 0.13, 75, &Scenery::Grave, 52);
        Ground();
        // Comes after Ground, whose fade would otherwise darken these nearest stones too.
        Ridge(kHorizon + 170, 0.075, 210, &Scenery::Grave, 100);
        FramingTrees();
    }

    void Village()
    {
        Sky();
        Ridge(kHorizon - 20, 0.2, 30, &Scenery::Pine, 60);
        Ridge(kHorizon + 40, 0.115, 210, &Scenery::House, 190);
        Ground();
        Track();
        FramingTrees();
    }

    void Water()
    {
        const Point moon = Sky();
        Ridge(kHorizon - 10, 0.16, 28, &Scenery::Pine, 80);
        // Opaque, so it covers the land that the ridge above has filled down to the bottom.
        m_Canvas.Fade(Band(kHorizon + 20, m_Area.Bottom()), Tone(0.25), Tone(0.06));
        for (double y = kHorizon + 26; y < kBarTop; y += Roll(3, 9)) {
            // Ripples widen towards the viewer around the moon's x: the spread is 24.4 at y 426
            // and 94 at y 600.
            const double spread = 14 + (y - kHorizon) * 0.4;
            const Point ripple{moon.x + Roll(-spread, spread), y};
            m_Canvas.Glow(ripple, {Roll(0.5, 1.4) * spread, 2.5}, Tone(0.75).WithAlpha(0.35));
            m_Canvas.Glow({Roll(m_Area.x, m_Area.Right()), y}, {Roll(60, 200), 2}, Tone(0.5).WithAlpha(0.25));
        }
        Ridge(kHorizon + 215, 0.06, 11, &Scenery::Reed, 70);
        FramingTrees();
    }

    void Cave()
    {
        m_Canvas.Box(m_Area, {Tone(0.1)});
        const Point mouth{Roll(380, 640), 340};
        m_Canvas.Glow(mouth, {560, 360}, Tone(0.4));
        // Works from far to near: the roof rises from 230 to 50 and the floor sinks from 450 to
        // 615, while the rock darkens from 0.17 to 0.059. Each layer thus leaves a wider opening
        // than the last, and the lighter rock behind stays in view.
        for (int depth = 0; depth < 4; ++depth) {
            const double lightness = 0.17 - 0.037 * depth;
            Crags(m_Area.y, 230 - 60 * depth, lightness);
            Crags(m_Area.Bottom(), 450 + 55 * depth, lightness);
            Mist(430 + 55 * depth);
        }
    }

    void Room()
    {
        m_Canvas.Fade(m_Area, Tone(0.09), Tone(0.22));
        for (double x = m_Area.x; x < m_Area.Right(); x += 56)
            m_Canvas.Box({x, 0, 26, kSkirting}, {kBlack.WithAlpha(0.09)});
        m_Canvas.Box(Band(kSkirting - 110, kSkirting), {Tone(0.1)});
        // Panels 112 wide at steps of 136 leave 24 between them. The brush has a width, so only
        // their outlines are drawn.
        for (double x = m_Area.x + 12; x < m_Area.Right(); x += 136)
            m_Canvas.Box({x, kSkirting - 92, 112, 72}, {Tone(0.15), 2});
        Floor();
        const double x = Roll(170, 400);
        Window({x, 110, 130, 220});
        // The second window starts at least 330 after the first, which is 130 wide, so at least
        // 200 of wall stays between them.
        Window({x + Roll(330, 440), 110, 130, 220});
    }

    void Hall()
    {
        m_Canvas.Fade(m_Area, Tone(0.07), Tone(0.21));
        Masonry();
        Floor();
        const double bay = Roll(250, 330);
        // Seven bays spread from the centre. Each column stands half a bay to the right of its
        // window, and even at the narrowest bay of 250 it keeps 54 clear of the glass: 125 - 45 -
        // 26.
        for (int i = -3; i <= 3; ++i) {
            const double x = m_Area.Centre().x + i * bay;
            Window({x - 45, 100, 90, 260});
            m_Canvas.Fade({x + bay / 2 - 26, 0, 52, kSkirting + 30}, Tone(0.17), Tone(0.05), true);
            m_Canvas.Box({x + bay / 2 - 36, kSkirting + 10, 72, 30}, {Tone(0.08)}, 4);
        }
    }

    void Table()
    {
        for (double y = m_Area.y; y < m_Area.Bottom(); y += 86) {
            m_Canvas.Box(Band(y, y + 86), {Tone(Roll(0.115, 0.14))});
            // Streaks are centred 6 to 80 below the plank's top and reach 2 either way, so they
            // stay within its height of 86 and clear of the dark joint.
            for (int grain = 0; grain < 14; ++grain)
                m_Canvas.Glow({Roll(m_Area.x, m_Area.Right()), y + Roll(6, 80)}, {Roll(90, 320), 2}, {0x30000000});
            m_Canvas.Box(Band(y, y + 2), {Tone(0.06)});
        }
        m_Canvas.Glow(m_Area.Centre(), m_Area.Size() * 0.55, Tone(0.55).WithAlpha(0.22));
    }

    // Darkens the four edges, and the corners twice where the bands overlap. kClear is black
    // without alpha, so the fades lose strength but do not change colour.
    void Vignette()
    {
        const Colour shade = kBlack.WithAlpha(0.65);
        const double side = m_Area.width / 4;
        m_Canvas.Fade({m_Area.x, m_Area.y, side, m_Area.height}, shade, kClear, true);
        m_Canvas.Fade({m_Area.Right() - side, m_Area.y, side, m_Area.height}, kClear, shade, true);
        m_Canvas.Fade(Band(m_Area.y, m_Area.y + m_Area.height / 7), shade, kClear);
        m_Canvas.Fade(Band(m_Area.Bottom() - m_Area.height / 4, m_Area.Bottom()), kClear, shade);
    }

private:
    using Figure = void (Scenery::*)(Point foot, double height, Colour colour);

    // The fixed saturation and shared hue hold the layers together; only lightness tells near from
    // far.
    Colour Tone(double lightness) const { return Colour::FromHsl(m_fHue, 0.3, lightness); }
    Rect Band(double top, double bottom) const { return {m_Area.x, top, m_Area.width, bottom - top}; }
    double Roll(double low, double high) { return m_Dice.Between(low, high); }

    // Returns where the moon is.
    Point Sky()
    {
        // The flat tone equals the lower end of the fade drawn over it, so no seam shows at the
        // horizon.
        m_Canvas.Box(m_Area, {Tone(0.34)});
        m_Canvas.Fade(Band(0, kHorizon), Tone(0.07), Tone(0.34));
        for (int star = 0; star < 90; ++star) {
            const Point at{Roll(m_Area.x, m_Area.Right()), Roll(0, 260)};
            const Brush light{kBone.WithAlpha(Roll(0.1, 0.55))};
            m_Canvas.Circle(at, Roll(0.5, 1.3), light);
        }
        const Point moon{Roll(220, 800), Roll(120, 190)};
        m_Canvas.Glow(moon, {260, 260}, Tone(0.7).WithAlpha(0.4));
        m_Canvas.Circle(moon, 40, {Tone(0.8)});
        for (int crater = 0; crater < 6; ++crater)
            m_Canvas.Glow(moon + Point{Roll(-19, 19), Roll(-19, 19)}, {14, 13}, Tone(0.55).WithAlpha(0.45));
        // Drawn after the moon so that clouds can pass in front of it.
        for (int cloud = 0; cloud < 12; ++cloud) {
            m_Canvas.Glow({Roll(m_Area.x, m_Area.Right()), Roll(70, 300)}, {Roll(160, 340), Roll(12, 30)},
                          Tone(0.11).WithAlpha(0.6));
        }
        return moon;
    }

    // Rolling land with a row of figures on it, `spacing` apart.
    void Ridge(double level, double lightness, double spacing, Figure figure, double height)
    {
        // Shifts both waves, so ridges differ in shape. Together they move the surface at most 23
        // above or below `level`.
        const double phase = Roll(0, 100);
        const auto surface = [&](double x) {
            return Point{x, level + 16 * std::sin(x / 190 + phase) + 7 * std::sin(x / 71 + 2 * phase)};
        };
        // Starts with the two bottom corners, right then left, so that the surface points added
        // from left to right close the shape without crossing it.
        std::vector<Point> outline{{m_Area.Right(), m_Area.Bottom()}, {m_Area.x, m_Area.Bottom()}};
        for (double x = m_Area.x; x <= m_Area.Right(); x += 8)
            outline.push_back(surface(x));
        m_Canvas.Polygon(outline, {Tone(lightness)});
        // Steps vary from 0.6 to 1.5 times `spacing`, which must be above zero for the loop to
        // end. Feet go 8 below the surface, so that figures in the land's own tone grow out of it
        // without a gap.
        for (double x = m_Area.x; x < m_Area.Right(); x += spacing * Roll(0.6, 1.5))
            (this->*figure)(surface(x) + Point{0, 8}, height * Roll(0.65, 1.2), Tone(lightness));
        // Last, so that it veils the feet of this row but not the ridges drawn later.
        Mist(level + 25);
    }

    void Mist(double level)
    {
        for (int bank = 0; bank < 4; ++bank) {
            m_Canvas.Glow({Roll(m_Area.x, m_Area.Right()), level + Roll(-12, 12)}, {Roll(260, 480), Roll(28, 50)},
                          Tone(0.55).WithAlpha(0.15));
        }
    }

    // Starts without alpha, so the darkening has no visible upper edge across the ridges.
    void Ground() { m_Canvas.Fade(Band(kHorizon + 60, m_Area.Bottom()), Tone(0.1).WithAlpha(0), Tone(0.05)); }

    void Track()
    {
        const double bend = Roll(-110, 110);
        // Squaring `near` gives the perspective: blots crowd together far away and spread and
        // swell close by. At 0 the blot lies at y 462 with a half-width of 26; at 0.5 it lies at y
        // 537 with 108.5.
        for (double near = 0; near < 1; near += 0.02) {
            const Point at{m_Area.Centre().x + bend * std::sin(5 * near), kHorizon + 62 + 300 * near * near};
            m_Canvas.Glow(at, {26 + 330 * near * near, 5 + 40 * near}, Tone(0.32).WithAlpha(0.13));
        }
    }

    void FramingTrees()
    {
        // Two trees on each side leave the middle open. They are the darkest tone in the outdoor
        // scenes, so they read as nearest.
        for (const double x : {Roll(-120, -40), Roll(10, 70), Roll(950, 1020), Roll(1070, 1150)})
            Tree({x, 700}, Roll(520, 680), Tone(0.035));
    }

    void Pine(Point foot, double height, Colour colour)
    {
        // Each triangle is 0.36 of the height tall but the next starts only 0.16 higher, so they
        // overlap into one silhouette. They narrow upwards: the tier at 0.32 reaches out 0.26 *
        // 0.68, about 0.18 of the height, to each side.
        for (double tier = 0; tier < 0.8; tier += 0.16) {
            const Point base = foot - Point{0, height * tier};
            const Point reach{height * 0.26 * (1 - tier), 0};
            m_Canvas.Polygon({base - reach, base - Point{0, height * 0.36}, base + reach}, {colour});
        }
    }

    void Tree(Point foot, double height, Colour colour) { Branch(foot, height * 0.34, -90, height / 22, colour); }

    // Draws one bent limb and then two thinner ones from its tip, turned 8 to 42 degrees to either
    // side. An angle of -90 points up, since y grows downwards.
    void Branch(Point from, double length, double degrees, double width, Colour colour)
    {
        const Point knee = from + Point::Polar(length / 2, degrees + Roll(-9, 9));
        const Point tip = knee + Point::Polar(length / 2, degrees + Roll(-14, 14));
        m_Canvas.Line({from, knee, tip}, {colour, width});
        // Tested after drawing, so the thinnest twigs still appear. Width alone ends the
        // recursion: a tree of height 110 goes through 5, 3.1, 1.92 and 1.19, which makes 15
        // limbs, while one of height 600 makes 255. A larger factor below multiplies the work
        // quickly.
        if (width < 1.2)
            return;
        for (const double side : {-1, 1}) {
            const double turn = side * Roll(8, 42);
            Branch(tip, length * Roll(0.58, 0.8), degrees + turn, width * 0.62, colour);
        }
    }

    void Reed(Point foot, double height, Colour colour)
    {
        const double lean = Roll(-14, 14);
        m_Canvas.Line({foot, foot + Point{lean / 3, -height / 2}, foot + Point{lean, -height}}, {colour, 2});
    }

    void Grave(Point foot, double height, Colour colour)
    {
        // A little over half are round-topped stones and the rest leaning crosses. The stone
        // reaches 0.3 of its height below the foot, where its rounded lower end merges with land
        // of the same tone.
        if (Roll(0, 1) < 0.55) {
            const Rect stone{foot.x, foot.y - height * 0.7, height * 0.5, height};
            return m_Canvas.Box(stone, {colour}, stone.width / 2);
        }
        const double lean = Roll(-10, 10);
        const Point up = Point::Polar(height, lean - 90);
        const Point arm = Point::Polar(height / 4, lean);
        m_Canvas.Line({foot, foot + up}, {colour, height / 8});
        m_Canvas.Line({foot + up * 0.72 - arm, foot + up * 0.72 + arm}, {colour, height / 8});
    }

    void House(Point foot, double height, Colour colour)
    {
        const double half = Roll(45, 75);
        // The walls go down 0.7 of the height from here, 0.15 below the foot, which hides their
        // base on sloping land. At height 190 that is 28.5.
        const double eaves = foot.y - height * 0.55;
        m_Canvas.Box({foot.x - half, eaves, 2 * half, height * 0.7}, {colour});
        m_Canvas.Box({foot.x + half * 0.4, foot.y - height * 0.95, 14, height / 2}, {colour});
        m_Canvas.Polygon({{foot.x - half - 12, eaves + 2}, {foot.x, foot.y - height}, {foot.x + half + 12, eaves + 2}},
                         {colour});
        for (const double side : {-0.45, 0.45}) {
            const Rect pane = Rect::Around({foot.x + side * half, eaves + 32}, {14, 22});
            // About three windows in ten are lit. A dark one still draws its glow, with no alpha,
            // so nothing shows.
            const bool lit = Roll(0, 1) < 0.3;
            m_Canvas.Glow(pane.Centre(), {40, 40}, kLamplight.WithAlpha(lit ? 0.25 : 0));
            m_Canvas.Box(pane, {lit ? kLamplight.WithAlpha(0.6) : Tone(0.06)});
        }
    }

    // Rock from the edge `from` to about `level`, with teeth that point on.
    void Crags(double from, double level, double lightness)
    {
        // A level below the edge means a roof, whose teeth hang down at full length; otherwise
        // they point up from the floor at 0.45 of it.
        const double direction = level > from ? 1 : -0.45;
        std::vector<Point> outline{{m_Area.Right() + 60, from}, {m_Area.x, from}};
        // Runs past the right edge so that the closing side of the outline stays out of sight.
        for (double x = m_Area.x; x < m_Area.Right() + 60; x += Roll(10, 34)) {
            // Rock closes in towards the sides: 32.5 at 300 from the centre and 130 at 600. The
            // fifth power keeps long teeth rare: a roll of 0.5 adds under 4, one of 0.9 about 71.
            const double sides = std::pow((x - m_Area.Centre().x) / 600, 2) * 130;
            outline.push_back({x, level + direction * (sides + std::pow(Roll(0, 1), 5) * 120)});
        }
        m_Canvas.Polygon(outline, {Tone(lightness)});
    }

    void Masonry()
    {
        for (double y = 0; y < kSkirting; y += 40) {
            // The roll is made once per course, so upright joints do not line up between courses.
            // Blocks are 3 smaller than their steps, which leaves the joints.
            for (double x = m_Area.x - Roll(0, 90); x < m_Area.Right(); x += 90)
                m_Canvas.Box({x, y, 87, 37}, {Tone(0.5).WithAlpha(Roll(0.01, 0.07))}, 3);
        }
    }

    void Floor()
    {
        m_Canvas.Fade(Band(kSkirting, m_Area.Bottom()), Tone(0.15), Tone(0.06));
        const double middle = m_Area.Centre().x;
        // Boards fan out from the wall for depth: a line that starts 100 from the middle ends 260
        // from it.
        for (double x = -700; x <= 700; x += 50)
            m_Canvas.Line({{middle + x, kSkirting}, {middle + 2.6 * x, m_Area.Bottom()}}, {Tone(0.06), 1.5});
        // Drawn last to cover the ends of the lines along the wall.
        m_Canvas.Box(Band(kSkirting - 6, kSkirting + 2), {Tone(0.05)});
    }

    // An arch of moonlight, and its pool on the floor.
    void Window(const Rect& rect)
    {
        const Point centre = rect.Centre();
        const Brush lead{Tone(0.05), 5};
        m_Canvas.Glow(centre, {rect.height, rect.height}, Tone(0.6).WithAlpha(0.2));
        std::vector<Point> arch{{rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}};
        // From 180 to 360 degrees the arc runs from the left over the top to the right, following
        // on from the bottom left corner.
        for (double degrees = 180; degrees <= 360; degrees += 10)
            arch.push_back(Point{centre.x, rect.y + rect.width / 2} + Point::Polar(rect.width / 2, degrees));
        m_Canvas.Polygon(arch, {Tone(0.33)});
        // Begins in the tone of the arch, so the glass darkens downwards without a seam. The frame
        // follows, covering the edges of this rectangle.
        m_Canvas.Fade({rect.x, centre.y, rect.width, rect.height / 2}, Tone(0.33), Tone(0.2));
        m_Canvas.Polygon(arch, {lead.colour, 9});
        m_Canvas.Line({{centre.x, rect.y}, {centre.x, rect.Bottom()}}, lead);
        // Bars start where the arch meets the upright sides and stop short of the sill: a window
        // 130 by 220 at y 110 gets them at 175, 229 and 283.
        for (double y = rect.y + rect.width / 2; y < rect.Bottom() - 20; y += 54)
            m_Canvas.Line({{rect.x, y}, {rect.Right(), y}}, lead);
        // Falls on the floor, so Floor must be painted before any window, as Room and Hall do.
        m_Canvas.Glow({centre.x + 40, kSkirting + 80}, {rect.width * 1.3, 48}, Tone(0.6).WithAlpha(0.2));
    }

    // Borrowed, so the canvas must outlive this object.
    Canvas& m_Canvas;
    Rect m_Area;
    double m_fHue;
    Dice m_Dice;
};

struct Setting {
    std::string_view name;
    void (Scenery::*paint)();
};

constexpr Setting kSettings[] = {
    {"forest", &Scenery::Forest}, {"graveyard", &Scenery::Graveyard}, {"village", &Scenery::Village},
    {"water", &Scenery::Water},   {"cave", &Scenery::Cave},           {"room", &Scenery::Room},
    {"hall", &Scenery::Hall},     {"table", &Scenery::Table},
};

} // namespace

Canvas PaintBackdrop(const Node& description, const Rect& area, std::string_view seed, const Gallery& gallery)
{
    description.AllowOnly({"setting", "hue", "draw"});
    Canvas canvas(area.Size());
    canvas.Box(canvas.Bounds(), {kBlack});
    // A negative hue would give negative sectors in FromHsl, because fmod keeps the sign. The sign
    // is dropped, not wrapped: -30 becomes 30, not 330.
    Scenery scenery(canvas, area, std::abs(description["hue"].Number(25)), seed);
    const Node& setting = description["setting"];
    // A description without a setting gets the table.
    const auto paint = setting ? setting.Choose(kSettings).paint : &Scenery::Table;
    // Moves the area's corner to the canvas's origin: with a corner at (200, 100), scene point
    // (250, 130) lands on pixel (50, 30).
    canvas.Shifted(area.Corner() * -1, [&] {
        (scenery.*paint)();
        // Before the strokes, so that these keep their full brightness.
        scenery.Vignette();
        PaintStrokes(canvas, description["draw"], gallery);
    });
    return canvas;
}

} // namespace StandIn
