// Draws a cursor image over a finished frame, and keeps what it covers so that it can move without a new frame.
#pragma once

#include "framework/graphics/DDImage.h"

namespace Fw {

class SoftwareCursor {
public:
    // The image is centred in a box of this size, and the box on the cursor's position.
    static constexpr int kBoxSize = 64;

    // The display's format must be known. Nothing outside `bounds` is touched.
    SoftwareCursor(DDInterface& display, const TRect& bounds);
    ~SoftwareCursor();

    // For a frame that has no cursor on it yet.
    void DrawCursor(Surface& frame, Image& image, TPoint position);
    // These are for the frame that was last drawn on.
    void RestoreCursorArea(Surface& frame);
    void MoveCursor(Surface& frame, Image& image, TPoint position);

private:
    TRect VisibleInBox() const;

    TRect m_Bounds;
    TPoint m_BoxCorner;
    TRect m_Visible; // the covered part of the frame; empty while the cursor is not on it
    std::unique_ptr<Surface> m_pOldArea;
    DDImage m_NewArea;
};

} // namespace Fw
