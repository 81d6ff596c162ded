// A track with a thumb whose position is a value from 0 to 1. Without a thumb image it ignores presses and drags.
#pragma once

#include "framework/widgets/SliderListener.h"
#include "framework/widgets/Widget.h"

namespace Fw {

class Slider : public Widget {
public:
    explicit Slider(SliderListener* listener = nullptr);

    // Clamps the value, and does not notify.
    void SetValue(double value);
    double GetValue() const { return m_fValue; }
    bool IsDragging() const { return m_bDragging; }
    virtual bool HasTransparencies() const { return true; }

    void Draw(Graphics& g) override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override;
    // The manager's presses arrive at MouseDownClicks and never reach MouseDown, which only passes on to it.
    void MouseDownClicks(int x, int y, int clickCode) override;
    void MouseDown(int x, int y, MouseButton button, int clickCount) override;
    void MouseUpAt(int x, int y) override;
    void MouseUp(int x, int y, MouseButton button, int clickCount) override;

    SliderListener* m_pListener;
    int m_iId = 1;
    Image* m_pTrackImage = nullptr; // three cells along the axis: start, middle and end
    Image* m_pThumbImage = nullptr;
    bool m_bHorizontal = true;

private:
    // Swaps x and y for a vertical slider, so that the geometry is written once, with x along the track.
    TPoint Oriented(int x, int y) const;
    TRect Oriented(const TRect& rect) const;
    TPoint GetOrientedSize(const Image& image) const;
    int GetTravel() const;
    int GetThumbStart() const;
    void DrawTrack(Graphics& g) const;
    void Notify() const;

    double m_fValue = 0;
    bool m_bDragging = false;
    int m_iGrabOffset = 0;
};

} // namespace Fw
