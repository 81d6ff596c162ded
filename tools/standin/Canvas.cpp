/*
 * Draws shapes, text and emoji through a Cairo context that owns its image. Shape methods build a
 * path and pass it to Finish, which uses it up; a path left behind would join the next shape.
 * Turned, Shifted and Clipped change the context only while their callback runs, so they can be
 * nested. Text goes through UseFont, whose returned lock the caller holds while it uses the font.
 * Pixels and ToPng read the finished image.
 */
#include "tools/standin/Canvas.h"

#include <cairo.h>

#include <mutex>
#include <sstream>

namespace StandIn {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// Cairo shares its fonts among all canvases, and screens are drawn side by side.
std::mutex gFontMutex;

cairo_t* CreateContext(Point size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(size.x), int(size.y));
    cairo_t* cairo = cairo_create(surface);
    // The context keeps its own reference to the surface, so destroying the context later frees
    // both.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    return cairo;
}

void SetColour(cairo_t* cairo, Colour colour)
{
    // Cairo takes colour that is not premultiplied and does that step itself.
    cairo_set_source_rgba(cairo, colour.Channel(16), colour.Channel(8), colour.Channel(0), colour.Channel(24));
}

void SetGradient(cairo_t* cairo, cairo_pattern_t* gradient, std::initializer_list<Colour> stops)
{
    double step = 0;
    for (const Colour stop : stops) {
        // Spreads the stops evenly: five fall at 0, 0.25, 0.5, 0.75 and 1. At least two are
        // needed, since one would divide zero by zero.
        cairo_pattern_add_color_stop_rgba(gradient, step++ / double(stops.size() - 1), stop.Channel(16),
                                          stop.Channel(8), stop.Channel(0), stop.Channel(24));
    }
    cairo_set_source(cairo, gradient);
    // The context now holds its own reference, so this gives up only ours.
    cairo_pattern_destroy(gradient);
}

// With options of our own, so that the desktop's font settings have no say.
[[nodiscard]] std::unique_lock<std::mutex> UseFont(cairo_t* cairo, const Typeface& face)
{
    // Taken before any font call and handed to the caller, so that it also covers the measuring or
    // drawing that follows. The mutex is not recursive: a caller that holds the lock must not call
    // TextWidth or TextAt.
    std::unique_lock lock(gFontMutex);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cairo, face.family, CAIRO_FONT_SLANT_NORMAL,
                           face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, face.size);
    return lock;
}

// Only the first character counts: what follows an emoji merely chooses among its variants.
bool ShowFirstGlyph(cairo_t* cairo, const std::string& text, Point baseLine)
{
    // Null makes Cairo allocate the array, which has to be freed whether or not the glyph is
    // known.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cairo), baseLine.x, baseLine.y, text.c_str(), -1, &glyphs,
                                     &count, nullptr, nullptr, nullptr);
    // Index 0 is the font's sign for a missing character.
    const bool known = count > 0 && glyphs[0].index != 0;
    if (known)
        cairo_show_glyphs(cairo, glyphs, 1);
    cairo_glyph_free(glyphs);
    return known;
}

} // namespace

// Rounds the size down as the surface does, so that Bounds and Pixels match the real image: a
// width of 100.7 becomes 100.
Canvas::Canvas(Point size)
    : m_Size{std::floor(size.x), std::floor(size.y)}
    , m_pCairo(CreateContext(size), cairo_destroy)
{
}

// Both stroking and filling clear the path, which is what lets the next shape start afresh.
void Canvas::Finish(Brush brush)
{
    SetColour(m_pCairo.get(), brush.colour);
    cairo_set_line_width(m_pCairo.get(), brush.width);
    (brush.width > 0 ? cairo_stroke : cairo_fill)(m_pCairo.get());
}

// With no current point the first cairo_line_to acts as a move, so this relies on the path being
// empty beforehand.
void Canvas::Trace(const std::vector<Point>& points)
{
    for (const Point& point : points)
        cairo_line_to(m_pCairo.get(), point.x, point.y);
}

void Canvas::Box(const Rect& rect, Brush brush, double cornerRadius)
{
    // The corner arcs have their centres inside the rectangle by the radius. They run from bottom
    // right through bottom left and top left to top right, matching angles that grow clockwise as
    // y points down. Cairo joins them with straight sides, and a radius of 0 leaves plain corners.
    const Rect centres = rect.Grown(-cornerRadius);
    double angle = 0;
    for (const Point centre : {Point{centres.Right(), centres.Bottom()}, Point{centres.x, centres.Bottom()},
                               centres.Corner(), Point{centres.Right(), centres.y}}) {
        cairo_arc(m_pCairo.get(), centre.x, centre.y, cornerRadius, angle, angle + kQuarterTurn);
        angle += kQuarterTurn;
    }
    cairo_close_path(m_pCairo.get());
    Finish(brush);
}

void Canvas::Circle(Point centre, double radius, Brush brush)
{
    cairo_arc(m_pCairo.get(), centre.x, centre.y, radius, 0, 4 * kQuarterTurn);
    Finish(brush);
}

void Canvas::Polygon(const std::vector<Point>& corners, Brush brush)
{
    Trace(corners);
    cairo_close_path(m_pCairo.get());
    Finish(brush);
}

void Canvas::Line(const std::vector<Point>& points, Brush brush)
{
    Trace(points);
    Finish(brush);
}

void Canvas::Arrow(const std::vector<Point>& points, Brush brush)
{
    Line(points, brush);
    const Point tip = points.back();
    // Needs at least two points. The head follows the direction of the last stretch.
    const Point shaft = points[points.size() - 2] - tip;
    // Barbs reach back 6 plus twice the line's width, so 12 for a width of 3. The lower limit of 1
    // avoids a division by zero when the last two points coincide.
    const Point back = shaft * ((6 + 2 * brush.width) / std::max(shaft.Length(), 1.0));
    const Point aside = Point{-back.y, back.x} * 0.6;
    Line({tip + back + aside, tip, tip + back - aside}, brush);
}

void Canvas::Glow(Point centre, Point radii, Colour colour)
{
    cairo_t* cairo = m_pCairo.get();
    const double alpha = colour.Channel(24);
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    // Stretches a unit circle into the ellipse. A scale of zero would put the context into a
    // lasting error state, hence the minimum of 1.
    cairo_scale(cairo, std::max(radii.x, 1.0), std::max(radii.y, 1.0));
    // Alpha falls off in a curve instead of a straight line: 0.4 goes through 0.3, 0.152 and 0.044
    // to 0.
    SetGradient(cairo, cairo_pattern_create_radial(0, 0, 0, 0, 0, 1),
                {colour, colour.WithAlpha(alpha * 0.75), colour.WithAlpha(alpha * 0.38), colour.WithAlpha(alpha * 0.11),
                 colour.WithAlpha(0)});
    // The square's corners lie beyond the circle, where Cairo extends the last stop, which is
    // clear.
    cairo_rectangle(cairo, -1, -1, 2, 2);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void Canvas::Fade(const Rect& rect, Colour from, Colour to, bool across)
{
    cairo_t* cairo = m_pCairo.get();
    const Point end = across ? Point{rect.Right(), rect.y} : Point{rect.x, rect.Bottom()};
    SetGradient(cairo, cairo_pattern_create_linear(rect.x, rect.y, end.x, end.y), {from, to});
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cairo);
}

void Canvas::Draw(const Canvas& picture, const Rect& rect)
{
    cairo_t* cairo = m_pCairo.get();
    cairo_save(cairo);
    cairo_translate(cairo, rect.x, rect.y);
    // Stretches the picture to fill the rectangle, whatever its proportions. It must not have a
    // side of zero length.
    cairo_scale(cairo, rect.width / picture.m_Size.x, rect.height / picture.m_Size.y);
    cairo_set_source_surface(cairo, cairo_get_target(picture.m_pCairo.get()), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void Canvas::Turned(double degrees, const std::function<void()>& draw)
{
    const Point centre = Bounds().Centre();
    // Moves the centre to the origin, turns, and moves back, because Cairo rotates about the
    // origin. Positive degrees turn clockwise.
    Shifted(centre, [&] {
        cairo_rotate(m_pCairo.get(), degrees / 90 * kQuarterTurn);
        Shifted(centre * -1, draw);
    });
}

void Canvas::Shifted(Point by, const std::function<void()>& draw)
{
    cairo_save(m_pCairo.get());
    cairo_translate(m_pCairo.get(), by.x, by.y);
    draw();
    cairo_restore(m_pCairo.get());
}

void Canvas::Clipped(const Rect& rect, const std::function<void()>& draw)
{
    cairo_save(m_pCairo.get());
    cairo_rectangle(m_pCairo.get(), rect.x, rect.y, rect.width, rect.height);
    // Narrows any clip already set, so nested calls keep only the overlap. Restoring brings the
    // old clip back.
    cairo_clip(m_pCairo.get());
    draw();
    cairo_restore(m_pCairo.get());
}

double Canvas::TextWidth(const std::string& text, const Typeface& face)
{
    const Canvas scratch({1, 1});
    const auto lock = UseFont(scratch.m_pCairo.get(), face);
    cairo_text_extents_t extents;
    cairo_text_extents(scratch.m_pCairo.get(), text.c_str(), &extents);
    // The advance counts trailing spaces, which the inked width would leave out.
    return extents.x_advance;
}

std::vector<std::string> Canvas::Wrap(const std::string& text, const Typeface& face, double width)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // Measures with a space after the word, which keeps a small margin. A word wider than the
        // limit gets a line to itself, runs of white space and line breaks count as one space, and
        // an empty text gives no lines.
        if (!lines.empty() && TextWidth(lines.back() + ' ' + word + ' ', face) < width)
            lines.back() += ' ' + word;
        else
            lines.push_back(word);
    }
    return lines;
}

void Canvas::TextAt(const std::string& text, Point baseLine, const Typeface& face, Colour colour)
{
    cairo_t* cairo = m_pCairo.get();
    const auto lock = UseFont(cairo, face);
    SetColour(cairo, colour);
    cairo_move_to(cairo, baseLine.x, baseLine.y);
    cairo_show_text(cairo, text.c_str());
    // Showing text leaves a current point at its end, from which the next shape would draw a stray
    // line.
    cairo_new_path(cairo);
}

void Canvas::CentredText(const std::string& text, Point centre, const Typeface& face, Colour colour, Colour edge)
{
    constexpr double kHalfCapitalHeight = 0.34;
    // The baseline lies below the centre by about half a capital's height, 17 for a size of 50.
    // Whole pixels keep the letters crisp.
    const Point start{std::round(centre.x - TextWidth(text, face) / 2),
                      std::round(centre.y + face.size * kHalfCapitalHeight)};
    {
        // The block releases the lock before TextAt takes it again; holding on would deadlock.
        const auto lock = UseFont(m_pCairo.get(), face);
        cairo_move_to(m_pCairo.get(), start.x, start.y);
        cairo_text_path(m_pCairo.get(), text.c_str());
        // The edge goes under the text, so only the half of the stroke outside the letters stays
        // visible.
        Finish({edge, 3.5});
    }
    TextAt(text, start, face, colour);
}

// The font holds bitmaps of one size, which look best drawn at that size and then scaled as a picture.
bool Canvas::Glyph(const std::string& emoji, Point centre, double size, Colour tint)
{
    constexpr Typeface kEmoji{.size = 109, .family = "Noto Color Emoji"};
    constexpr Point kCell{136, 136};
    constexpr Point kBaseLine{0, 105};

    Canvas cell(kCell);
    cairo_t* cairo = cell.m_pCairo.get();
    if (const auto lock = UseFont(cairo, kEmoji); !ShowFirstGlyph(cairo, emoji, kBaseLine))
        return false;
    // Lets the tint colour only what the glyph has already covered, so the surroundings stay
    // clear.
    cairo_set_operator(cairo, CAIRO_OPERATOR_ATOP);
    cell.Box(cell.Bounds(), {tint});
    Draw(cell, Rect::Around(centre, {size, size}));
    return true;
}

std::span<const uint32_t> Canvas::Pixels() const
{
    // Cairo may hold back drawing until it is flushed. Rows in this format have no padding, so
    // width times height covers the image. The span is valid only while the canvas lives.
    cairo_surface_t* surface = cairo_get_target(m_pCairo.get());
    cairo_surface_flush(surface);
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)), size_t(m_Size.x * m_Size.y)};
}

std::string Canvas::ToPng() const
{
    std::string file;
    // Cairo hands over the file in pieces, with the string passed along as an untyped pointer.
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(cairo_get_target(m_pCairo.get()), append, &file);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("Cannot draw a picture: ") + cairo_status_to_string(status));
    return file;
}

} // namespace StandIn
