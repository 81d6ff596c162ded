// A picture being drawn. This is all that the generator sees of Cairo.
#pragma once

#include "tools/standin/Colour.h"
#include "tools/standin/Geometry.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct _cairo; // NOLINT(bugprone-reserved-identifier): the library's own name for its context

namespace StandIn {

inline constexpr const char* kSerif = "P052";

struct Typeface {
    double size = 0;
    bool bold = false;
    const char* family = kSerif;
};

// Fills a shape, or with a width draws its outline.
struct Brush {
    Colour colour;
    double width = 0;
};

class Canvas {
public:
    explicit Canvas(Point size);

    Rect Bounds() const { return {0, 0, m_Size.x, m_Size.y}; }

    void Box(const Rect& rect, Brush brush, double cornerRadius = 0);
    void Circle(Point centre, double radius, Brush brush);
    void Polygon(const std::vector<Point>& corners, Brush brush);
    void Line(const std::vector<Point>& points, Brush brush);
    void Arrow(const std::vector<Point>& points, Brush brush);
    // An ellipse that fades out towards its edge.
    void Glow(Point centre, Point radii, Colour colour);
    void Fade(const Rect& rect, Colour from, Colour to, bool across = false);
    void Draw(const Canvas& picture, const Rect& rect);
    // What `draw` draws is first turned about the canvas's centre, or moved.
    void Turned(double degrees, const std::function<void()>& draw);
    void Shifted(Point by, const std::function<void()>& draw);
    // What `draw` draws outside the rectangle is lost.
    void Clipped(const Rect& rect, const std::function<void()>& draw);

    static double TextWidth(const std::string& text, const Typeface& face);
    // The lines that a text takes when it is broken at spaces.
    static std::vector<std::string> Wrap(const std::string& text, const Typeface& face, double width);
    void TextAt(const std::string& text, Point baseLine, const Typeface& face, Colour colour);
    void CentredText(const std::string& text, Point centre, const Typeface& face, Colour colour, Colour edge = kClear);
    // An emoji, washed over with `tint`. False when the font has no such glyph.
    [[nodiscard]] bool Glyph(const std::string& emoji, Point centre, double size, Colour tint);

    // Premultiplied 0xAARRGGBB, row by row.
    std::span<const uint32_t> Pixels() const;
    std::string ToPng() const;

private:
    void Finish(Brush brush);
    void Trace(const std::vector<Point>& points);

    Point m_Size;
    std::unique_ptr<_cairo, void (*)(_cairo*)> m_pCairo;
};

} // namespace StandIn
