// The stock slider as a layout widget, with two pictures named by its properties. The value is no property: the game
// reads and sets it on the stock control.
#pragma once

#include "engine/hxWidgetEx.h"
#include "framework/widgets/Slider.h"

class hxSlider final : public hxWidgetEx<Fw::Slider> {
public:
    explicit hxSlider(const hxWidgetDesc& desc);

    void Draw(Fw::Graphics& g) override;
    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseDownClicks(int x, int y, int clickCode) override;
    void MouseDown(int x, int y, Fw::MouseButton button, int clickCount) override;

private:
    static const hxPropertyTable& Properties();

    // Before every use, since the cache may have dropped or replaced them.
    void FetchImages();

    std::string m_strTrackImage;
    std::string m_strThumbImage;
    std::string m_strOnClick; // only kept for the layout file
};
