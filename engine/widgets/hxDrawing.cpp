/*
 * Helpers that work by setting the colour, tint or blend mode on the Graphics passed in; nothing
 * is restored, so whatever is drawn next inherits it.
 */
#include "engine/widgets/hxDrawing.h"

#include "framework/graphics/Graphics.h"

#include <cmath>

hxVec2 hxRotate(hxVec2 offset, float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * offset.x - sine * offset.y, sine * offset.x + cosine * offset.y};
}

void hxSetTint(Fw::Graphics& g, Color color)
{
    g.m_Color = color;
    g.m_bColorizeImages = color != Color::White;
}

void hxSetAdditive(Fw::Graphics& g, bool additive)
{
    g.m_DrawMode = additive ? Fw::DrawMode::Additive : Fw::DrawMode::Normal;
}

void hxDrawLine(Fw::Graphics& g, hxVec2 from, hxVec2 to)
{
    const TPoint a = hxTruncate(from);
    const TPoint b = hxTruncate(to);
    g.DrawLine(a.x, a.y, b.x, b.y);
}

void hxDrawCross(Fw::Graphics& g, hxVec2 centre, hxVec2 arm, Color color)
{
    // The arm turned by a quarter: {0, 20} gives {-20, 0}, so both lines are equally long and
    // cross at the centre.
    const hxVec2 otherArm{-arm.y, arm.x};
    g.m_Color = color;
    hxDrawLine(g, centre - arm, centre + arm);
    hxDrawLine(g, centre - otherArm, centre + otherArm);
}
