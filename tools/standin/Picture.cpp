/*
 * Paints pictures from their descriptions, in layers: a shape, the strokes of `draw`, a glyph or
 * text as the figure, and the caption. The constructor of Picture splits the label into glyph and
 * caption, and Paint shares the canvas out between them. Shapes and strokes are looked up by name
 * in tables that point to the methods which paint them. Strokes can also copy a picture that is
 * already in the gallery.
 */
#include "tools/standin/Picture.h"

namespace StandIn {

namespace {

constexpr Typeface kCaptionFace{.size = 14, .bold = true};
constexpr double kCaptionLineHeight = 15;
constexpr Colour kTextEdge = kBlack.WithAlpha(0.8);
// Takes the cheerfulness out of an emoji.
constexpr Colour kDusk{0x30201830};
// Takes the place of kDusk when a picture is painted dim.
constexpr Colour kDeepDusk{0x60181424};

// Corner 0 is at the lower right, and the others follow anticlockwise: 1 at the upper right, 2 at
// the top. Corner 6 is corner 0 again, which the last side relies on. With a radius of 30, corner
// 0 lies about 26 to the right of the centre and 15 below it.
Point HexagonCorner(Point centre, double radius, int corner)
{
    return centre + Point::Polar(radius, 30 - 60 * corner);
}

std::vector<Point> Hexagon(Point centre, double radius)
{
    std::vector<Point> corners;
    corners.reserve(6);
    for (int corner = 0; corner < 6; ++corner)
        corners.push_back(HexagonCorner(centre, radius, corner));
    return corners;
}

void PaintGlyph(Canvas& canvas, const Node& glyph, Point centre, double size, Colour tint)
{
    if (!canvas.Glyph(glyph.Text(), centre, size, tint))
        glyph.Fail("the emoji font has no \"" + glyph.text + "\"");
}

// One entry of a `draw` list.
struct Stroke {
    Canvas& canvas;
    const Gallery& gallery;
    const Node& description;
    // What stands under the stroke's name, such as the four numbers of a `box`; the options beside
    // it are read from the description.
    const Node& value;

    Colour Tone(Colour fallback = kBone) const { return Colour::Read(description["color"], fallback); }
    Brush Filled() const { return {Tone()}; }
    Brush Outlined() const { return {Tone(), description["width"].Number(3)}; }
    Point At(Point fallback) const { return description["at"] ? description["at"].AsPoint() : fallback; }
    Point Middle() const { return At(canvas.Bounds().Centre()); }
    double Size() const { return description["size"].Number(32); }
    // Discs, rings, glows and hexagons are given as a list of x, y and radius, and any other count
    // fails.
    Point Centre() const { return {value.Numbers(3)[0], value.Numbers(3)[1]}; }
    double Radius() const { return value.Numbers(3)[2]; }

    std::vector<Point> Points() const
    {
        std::vector<Point> points;
        for (const Node& point : value.Items())
            points.push_back(point.AsPoint());
        if (points.size() < 2)
            value.Fail("at least two points are expected");
        return points;
    }

    void Box() const { canvas.Box(value.AsRect(), Filled(), description["radius"].Number(0)); }
    void Frame() const { canvas.Box(value.AsRect(), Outlined(), description["radius"].Number(0)); }
    void Disc() const { canvas.Circle(Centre(), Radius(), Filled()); }
    void Ring() const { canvas.Circle(Centre(), Radius(), Outlined()); }
    void Glow() const { canvas.Glow(Centre(), {Radius(), Radius()}, Tone()); }
    void Line() const { canvas.Line(Points(), Outlined()); }
    void Arrow() const { canvas.Arrow(Points(), Outlined()); }
    // A width asks for the outline; without one the polygon is filled.
    void Polygon() const { canvas.Polygon(Points(), description["width"] ? Outlined() : Filled()); }
    void Text() const { canvas.CentredText(value.Text(), Middle(), {Size(), true}, Tone()); }
    void Glyph() const { PaintGlyph(canvas, value, Middle(), Size(), Tone(kDusk)); }

    void Fade() const
    {
        // Without `to`, the colour fades into its own transparent form.
        const Colour to = Colour::Read(description["to"], Tone().WithAlpha(0));
        canvas.Fade(value.AsRect(), Tone(), to, description["across"].Flag());
    }

    void Walls() const
    {
        // Without `sides` the hexagon is filled; with them, only those sides are drawn as lines.
        // Side 0 is the right one and the count runs anticlockwise, so [0, 3] draws the right and
        // the left.
        if (!description["sides"])
            canvas.Polygon(Hexagon(Centre(), Radius()), Filled());
        for (const Node& side : description["sides"].Items()) {
            const auto corner = [&](int step) { return HexagonCorner(Centre(), Radius(), side.Integer() + step); };
            canvas.Line({corner(0), corner(1)}, Outlined());
        }
    }

    void Cells() const
    {
        // Rows of letters make a grid of squares in which a dot is a gap. With the usual size of
        // 32, the rows "x." and "xx" fill the cells at 0,0 and 0,32 and 32,32.
        Rect cell{0, At({}).y, Size(), Size()};
        for (const Node& row : value.Items()) {
            cell.x = At({}).x;
            for (const char letter : row.Text()) {
                if (letter != '.') {
                    canvas.Box(cell, Filled());
                    canvas.Box(cell.Grown(-1), {kInk.WithAlpha(0.35), 1});
                }
                // Dots move the cell on as well, or the letters after them would slip to the left.
                cell.x += cell.width;
            }
            cell.y += cell.height;
        }
    }

    void Copy() const
    {
        canvas.Draw(FindPicture(gallery, value), description["rect"] ? description["rect"].AsRect() : canvas.Bounds());
    }
};

struct StrokeKind {
    std::string_view name;
    void (Stroke::*paint)() const;
};

// The names are the keys of a stroke as well, and PaintStrokes builds its list of permitted keys
// from them, so a new row here is all that a new method needs.
constexpr StrokeKind kStrokeKinds[] = {
    {"box", &Stroke::Box},     {"frame", &Stroke::Frame},  {"disc", &Stroke::Disc},   {"ring", &Stroke::Ring},
    {"glow", &Stroke::Glow},   {"line", &Stroke::Line},    {"arrow", &Stroke::Arrow}, {"polygon", &Stroke::Polygon},
    {"text", &Stroke::Text},   {"glyph", &Stroke::Glyph},  {"fade", &Stroke::Fade},   {"hexagon", &Stroke::Walls},
    {"cells", &Stroke::Cells}, {"picture", &Stroke::Copy},
};

// A shape that fills its canvas.
struct Shape {
    Canvas& canvas;
    Colour colour;
    // The members below are worked out from one another in the order of their declaration, so that
    // order has to stay. A canvas of 64 by 64 gives a rect of 60 by 60 and a radius of 30.
    Rect rect = canvas.Bounds().Grown(-2);
    Point centre = rect.Centre();
    double radius = std::min(rect.width, rect.height) / 2;

    static constexpr Brush kEdge{kInk.WithAlpha(0.85), 2};

    void Ring() const { canvas.Circle(centre, radius - 1, {colour, 4}); }
    void Frame() const { canvas.Box(rect, {colour, 3}, 4); }
    void Glow() const { canvas.Glow(centre, rect.Size() * 0.5, colour); }
    void Honeycomb() const { Edged(Hexagon(centre, radius)); }

    void Diamond() const
    {
        // The corners are the middles of the rect's sides, so the diamond stretches with the
        // canvas, while the hexagon goes by the shorter side.
        Edged({{centre.x, rect.y}, {rect.Right(), centre.y}, {centre.x, rect.Bottom()}, {rect.x, centre.y}});
    }

    void Box() const
    {
        canvas.Box(rect, {colour}, 4);
        canvas.Box(rect, kEdge, 4);
    }

    void Disc() const
    {
        canvas.Circle(centre, radius, {colour});
        // A highlight towards the upper left. It comes before the edge, which would otherwise be
        // lightened too.
        canvas.Glow(centre - Point{radius, radius} * 0.25, Point{radius, radius} * 0.6, kWhite.WithAlpha(0.25));
        canvas.Circle(centre, radius, kEdge);
    }

    // The look of every window: a dark plate in a double gold rule.
    void Panel() const
    {
        canvas.Box(rect, {colour}, 8);
        canvas.Fade(rect.Grown(-4), kBone.WithAlpha(0.07), kBone.WithAlpha(0));
        canvas.Box(rect, {kGold.WithAlpha(0.85), 2}, 8);
        canvas.Box(rect.Grown(-4.5), {kGold.WithAlpha(0.3), 1}, 5);
    }

    void Edged(const std::vector<Point>& corners) const
    {
        // The fill goes first, as it would cover part of the edge.
        canvas.Polygon(corners, {colour});
        canvas.Polygon(corners, kEdge);
    }
};

struct ShapeKind {
    std::string_view name;
    void (Shape::*paint)() const;
    // Used when the description gives no `color`.
    Colour colour;
};

constexpr Colour kStone{0xFF4A4450};
constexpr ShapeKind kShapeKinds[] = {
    {"box", &Shape::Box, kStone},    {"disc", &Shape::Disc, kStone},       {"ring", &Shape::Ring, kGold},
    {"frame", &Shape::Frame, kGold}, {"diamond", &Shape::Diamond, kStone}, {"hexagon", &Shape::Honeycomb, kStone},
    {"glow", &Shape::Glow, kGold},   {"panel", &Shape::Panel, kInk},
};

std::vector<std::string> CaptionLines(const Canvas& canvas, const std::string& caption)
{
    // Paint measures these lines before it paints them, so both have to come from the same
    // wrapping.
    return Canvas::Wrap(caption, kCaptionFace, canvas.Bounds().width);
}

// The largest of `face` that keeps the text within the width.
Typeface Fitted(Typeface face, const std::string& text, double width)
{
    // Stops at a size of 6 or just below, so a very long text can still be too wide.
    while (face.size > 6 && Canvas::TextWidth(text, face) > width)
        --face.size;
    return face;
}

void PaintLines(Canvas& canvas, const std::vector<std::string>& lines, double top, Colour colour)
{
    // The text is placed by its centre, half a line below the top: lines from a top of 60 are
    // centred at 67.5 and 82.5.
    Point centre{canvas.Bounds().Centre().x, top + kCaptionLineHeight / 2};
    for (const std::string& line : lines) {
        canvas.CentredText(line, centre, Fitted(kCaptionFace, line, canvas.Bounds().width - 4), colour, kTextEdge);
        centre.y += kCaptionLineHeight;
    }
}

double HeightOf(const std::vector<std::string>& lines)
{
    constexpr double kDescent = 3;
    // Two lines take 2 * 15 + 3 = 33. No lines take nothing, not even the descent, so a figure
    // without a caption gets the full height.
    return lines.empty() ? 0 : double(lines.size()) * kCaptionLineHeight + kDescent;
}

} // namespace

const Canvas& FindPicture(const Gallery& gallery, const Node& name)
{
    const auto found = gallery.find(name.Text());
    if (found == gallery.end())
        name.Fail("there is no earlier picture \"" + name.text + "\"");
    return found->second;
}

void PaintStrokes(Canvas& canvas, const Node& strokes, const Gallery& gallery)
{
    static const Words keys =
        NamesOf(kStrokeKinds, {"color", "width", "turn", "radius", "sides", "size", "at", "rect", "to", "across"});
    // Strokes are painted in the order of the list, later ones on top. An absent `draw` has no
    // items and paints nothing.
    for (const Node& stroke : strokes.Items()) {
        stroke.AllowOnly(keys);
        const auto isNamed = [&](const StrokeKind& kind) { return bool(stroke[kind.name]); };
        // Neither options alone nor two names in one entry will do. The search below relies on
        // this, as it takes the first match without asking whether there is one.
        if (std::ranges::count_if(kStrokeKinds, isNamed) != 1)
            stroke.Fail("a stroke draws one thing");
        const StrokeKind& kind = *std::ranges::find_if(kStrokeKinds, isNamed);
        canvas.Turned(stroke["turn"].Number(0), [&] {
            (Stroke{canvas, gallery, stroke, stroke[kind.name]}.*kind.paint)();
        });
    }
}

void PaintCaption(Canvas& canvas, const std::string& caption, double top, Colour colour)
{
    PaintLines(canvas, CaptionLines(canvas, caption), top, colour);
}

Picture::Picture(const Node& description, const Node& label)
    : m_Description(description)
    , m_Glyph(description["glyph"])
    , m_strCaption(label.Text())
{
    constexpr unsigned char kFirstSymbolByte = 0xE2; // in UTF-8, letters begin below it
    // A label that begins with a symbol gives its first word to the glyph, in place of the
    // description's own. Without a space the whole label is the glyph and the caption ends up
    // empty.
    if (!m_strCaption.empty() && static_cast<unsigned char>(m_strCaption[0]) >= kFirstSymbolByte) {
        // Copied whole for its place, so that a glyph missing from the font is reported at the
        // label.
        m_Glyph = label;
        m_Glyph.text = m_strCaption.substr(0, m_strCaption.find(' '));
        m_strCaption.erase(0, m_Glyph.text.size() + 1);
    }
    // Comes after the split, so it replaces only the caption and leaves the label's glyph. An
    // empty `caption` leaves the picture without one.
    if (description["caption"])
        m_strCaption = description["caption"].Text();
}

bool Picture::IsBlank() const
{
    // A key counts even when its value is empty, but a `color` alone paints nothing and does not.
    return !m_Glyph && m_strCaption.empty() && !m_Description["shape"] && !m_Description["draw"]
           && !m_Description["text"];
}

Point Picture::NaturalSize() const
{
    return m_strCaption.empty() ? Point{64, 64} : Point{104, 96};
}

Canvas Picture::Paint(Point size, const Gallery& gallery, bool dim) const
{
    Canvas canvas(size);
    const Node& shape = m_Description["shape"];
    const Node& text = m_Description["text"];
    if (shape) {
        const ShapeKind& kind = shape.Choose(kShapeKinds);
        (Shape{canvas, Colour::Read(m_Description["color"], kind.colour)}.*kind.paint)();
    }
    PaintStrokes(canvas, m_Description["draw"], gallery);

    const std::vector<std::string> lines = CaptionLines(canvas, m_strCaption);
    // A shape keeps an eighth of the shorter side free all round. At 104 by 96 with a shape, a
    // glyph and one line of caption, the margin is 12 and the inside 80 by 72. The caption takes
    // 18, which leaves a figure of 54 centred at a height of 39. It reaches from 12 to 66, and the
    // caption from there to 84, again 12 from the edge.
    const Rect inside = canvas.Bounds().Grown(shape ? -std::min(size.x, size.y) / 8 : 0);
    // The figure keeps a size of 8 even when the caption takes up all the height.
    const double room = std::max(std::min(inside.width, inside.height - HeightOf(lines)), 8.0);
    // Without a figure this is 0, which puts the caption in the middle of the canvas.
    const double figure = m_Glyph || text ? room : 0;
    const Point centre{size.x / 2, (size.y - HeightOf(lines)) / 2};
    if (m_Glyph && !lines.empty() && !shape && !dim)
        canvas.Glow(centre, {size.x / 2, centre.y}, kGold.WithAlpha(0.3));
    if (m_Glyph)
        PaintGlyph(canvas, m_Glyph, centre, figure, dim ? kDeepDusk : kDusk);
    // The text starts at four fifths of the figure's height and shrinks further if it is too wide
    // for the inside.
    if (text)
        canvas.CentredText(text.Text(), centre, Fitted({figure * 0.8, true}, text.text, inside.width), kBone,
                           kTextEdge);
    PaintLines(canvas, lines, centre.y + figure / 2, dim ? Colour{0xFFA8A2A0} : kBone);
    return canvas;
}

} // namespace StandIn
