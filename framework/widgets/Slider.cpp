/*
 * Draws a track and thumb, and converts between pointer positions and the value. A press on the
 * thumb starts a drag and one elsewhere jumps; drags notify the listener of each change, and a
 * release ends the drag and notifies once more. Geometry is computed along the track, and Oriented
 * turns it to and from widget coordinates.
 */
#include "framework/widgets/Slider.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

#include <cmath>

namespace Fw {

Slider::Slider(SliderListener* listener)
    : m_pListener(listener)
{
}

void Slider::SetValue(double value)
{
    // NaN would pass through clamp unchanged, so the old value is kept.
    if (!std::isnan(value))
        m_fValue = std::clamp(value, 0.0, 1.0);
    MarkDirtyFull();
}

void Slider::Notify() const
{
    if (m_pListener)
        m_pListener->SliderVal(m_iId, m_fValue);
}

// Swapping twice restores the original, so the same function converts in both directions.
TPoint Slider::Oriented(int x, int y) const
{
    return m_bHorizontal ? TPoint{x, y} : TPoint{y, x};
}

TRect Slider::Oriented(const TRect& rect) const
{
    return m_bHorizontal ? rect : TRect{rect.y, rect.x, rect.height, rect.width};
}

TPoint Slider::GetOrientedSize(const Image& image) const
{
    return Oriented(image.m_iWidth, image.m_iHeight);
}

// Needs a thumb image. A length of 200 and a thumb of 20 leave a travel of 180, so value 0.5 puts
// the thumb at 90.
int Slider::GetTravel() const
{
    return Oriented(m_iWidth, m_iHeight).x - GetOrientedSize(*m_pThumbImage).x;
}

int Slider::GetThumbStart() const
{
    return TruncToInt(GetTravel() * m_fValue);
}

void Slider::Draw(Graphics& g)
{
    if (m_pTrackImage)
        DrawTrack(g);
    if (m_pThumbImage) {
        const int across = (Oriented(m_iWidth, m_iHeight).y - GetOrientedSize(*m_pThumbImage).y) / 2;
        const TPoint position = Oriented(GetThumbStart(), across);
        g.DrawImage(m_pThumbImage, position.x, position.y);
    }
}

void Slider::DrawTrack(Graphics& g) const
{
    enum Cell { kStart, kMiddle, kEnd, kCellCount };

    const int length = Oriented(m_iWidth, m_iHeight).x;
    const int cellLength = GetOrientedSize(*m_pTrackImage).x / kCellCount;
    const int thickness = GetOrientedSize(*m_pTrackImage).y;
    // An image under three pixels long gives cells of 0, and the loop below would never advance.
    if (cellLength <= 0)
        return;
    const int across = m_bHorizontal ? (m_iHeight - thickness) / 2 : 0; // a vertical track is not centred
    const auto drawCell = [&](Graphics& target, Cell cell, int along) {
        const TPoint position = Oriented(along, across);
        const TRect source = Oriented({cell * cellLength, 0, cellLength, thickness});
        target.DrawImageSrcRect(m_pTrackImage, position.x, position.y, source);
    };

    drawCell(g, kStart, 0);
    Graphics middle(g);
    // The clip cuts the last middle cell where the end cell begins. With length 95 and cells of
    // 30, middles start at 30 and 60, and the second is cut at 65.
    const TRect between = Oriented({cellLength, across, length - 2 * cellLength, thickness});
    middle.ClipRect(between);
    for (int along = cellLength; along < length - cellLength; along += cellLength)
        drawCell(middle, kMiddle, along);
    drawCell(g, kEnd, length - cellLength);
}

void Slider::MouseDownClicks(int x, int y, int)
{
    if (!m_pThumbImage)
        return;
    const int along = Oriented(x, y).x;
    const int length = Oriented(m_iWidth, m_iHeight).x;
    const int thumbStart = GetThumbStart();
    if (along >= thumbStart && along < thumbStart + GetOrientedSize(*m_pThumbImage).x) {
        ReapplyCursor();
        m_bDragging = true;
        // Remembered so that the thumb keeps its place under the pointer instead of jumping to it.
        m_iGrabOffset = along - thumbStart;
    } else if (length > 0) {
        // A jump measures over the whole length, not the thumb's travel. The release reports it.
        SetValue(double(along) / length);
    }
}

void Slider::MouseDown(int x, int y, MouseButton, int clickCount)
{
    MouseDownClicks(x, y, clickCount);
}

void Slider::MouseDrag(int x, int y)
{
    if (!m_bDragging || !m_pThumbImage || GetTravel() <= 0)
        return;
    // With travel 180 and a grab offset of 5, a pointer at 95 gives 90 / 180 = 0.5.
    const double value = std::clamp((double(Oriented(x, y).x) - m_iGrabOffset) / GetTravel(), 0.0, 1.0);
    if (std::exchange(m_fValue, value) == value)
        return;
    Notify();
    MarkDirtyFull();
}

void Slider::MouseUpAt(int, int)
{
    // Cleared before notifying, so the listener sees IsDragging as false and can tell the final
    // value from those during a drag.
    m_bDragging = false;
    ReapplyCursor();
    Notify();
}

void Slider::MouseUp(int x, int y, MouseButton, int)
{
    MouseUpAt(x, y);
}

void Slider::MouseMove(int, int)
{
    if (m_pThumbImage)
        ReapplyCursor();
}

void Slider::MouseLeave()
{
    // A drag may carry the pointer outside, so the cursor is left alone until the release.
    if (!m_bDragging)
        ReapplyCursor();
}

} // namespace Fw
