// The look of one thing, as its description gives it: a shape, strokes, a glyph, a number and a caption.
#pragma once

#include "tools/standin/Canvas.h"
#include "tools/standin/Node.h"

#include <map>

namespace StandIn {

// A screen's pictures that have a name, and so can be drawn into others.
using Gallery = std::map<std::string, Canvas>;

const Canvas& FindPicture(const Gallery& gallery, const Node& name);
void PaintStrokes(Canvas& canvas, const Node& strokes, const Gallery& gallery);
void PaintCaption(Canvas& canvas, const std::string& caption, double top, Colour colour);

class Picture {
public:
    inline static const Words kKeys{"glyph", "caption", "shape", "color", "text", "draw"};

    // `label` is the short form: a glyph, a caption or both.
    Picture(const Node& description, const Node& label);

    bool IsBlank() const;
    Point NaturalSize() const;
    // What is dim cannot be clicked, and stands back.
    Canvas Paint(Point size, const Gallery& gallery, bool dim = false) const;

private:
    Node m_Description;
    Node m_Glyph;
    std::string m_strCaption;
};

} // namespace StandIn
