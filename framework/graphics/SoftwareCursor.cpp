/*
 * Composes the cursor away from the frame: the covered pixels are saved in one box, copied to a
 * second, and the image is drawn over that copy, which reaches the frame in a single blit. The
 * visible area and box corner remembered from drawing tell the restore what to put back, so a
 * cursor must be restored before another is drawn.
 */
#include "framework/graphics/SoftwareCursor.h"

#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Surface.h"

namespace Fw {

SoftwareCursor::SoftwareCursor(DDInterface& display, const TRect& bounds)
    : m_Bounds(bounds)
    , m_pOldArea(display.CreateSurface(kBoxSize, kBoxSize))
    , m_NewArea(&display)
{
    m_NewArea.SetSurface(display.CreateSurface(kBoxSize, kBoxSize));
    m_NewArea.SetImageMode(false, false);
}

SoftwareCursor::~SoftwareCursor() = default;

void SoftwareCursor::DrawCursor(Surface& frame, Image& image, TPoint position)
{
    // The subtraction is done in 64 bits, because a position near the lowest int would overflow.
    m_BoxCorner = {SaturateToInt(int64_t(position.x) - kBoxSize / 2),
                   SaturateToInt(int64_t(position.y) - kBoxSize / 2)};
    m_Visible = TRect{m_BoxCorner.x, m_BoxCorner.y, kBoxSize, kBoxSize}.Intersection(m_Bounds);
    if (m_Visible.IsEmpty())
        return;

    const TRect area = VisibleInBox();
    Surface& newArea = *m_NewArea.GetSurface();
    m_pOldArea->Blit(area, frame, m_Visible);
    newArea.Blit(area, *m_pOldArea, area);
    Graphics(&m_NewArea).DrawImage(&image, (kBoxSize - image.m_iWidth) / 2, (kBoxSize - image.m_iHeight) / 2);
    frame.Blit(m_Visible, newArea, area);
}

void SoftwareCursor::RestoreCursorArea(Surface& frame)
{
    if (!m_Visible.IsEmpty())
        frame.Blit(m_Visible, *m_pOldArea, VisibleInBox());
    // Emptying this makes a second restore do nothing.
    m_Visible = {};
}

// Nobody sees the frame between the two steps, so the cursor cannot flicker.
void SoftwareCursor::MoveCursor(Surface& frame, Image& image, TPoint position)
{
    RestoreCursorArea(frame);
    DrawCursor(frame, image, position);
}

TRect SoftwareCursor::VisibleInBox() const
{
    return {m_Visible.x - m_BoxCorner.x, m_Visible.y - m_BoxCorner.y, m_Visible.width, m_Visible.height};
}

} // namespace Fw
