#include "engine/widgets/hxSlider.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"

const hxPropertyTable& hxSlider::Properties()
{
    using Self = hxSlider;
    static const hxPropertyTable table = hxCommonProperty::WithGeometry({
        hxProperty("OnClickCallback", &Self::m_strOnClick),
        hxCommonProperty::Visible(),
        hxProperty("TrackImage", &Self::m_strTrackImage),
        hxProperty("ThumbImage", &Self::m_strThumbImage),
        hxCommonProperty::Layer(),
    });
    return table;
}

hxSlider::hxSlider(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
{
}

void hxSlider::Draw(Fw::Graphics& g)
{
    FetchImages();
    hxWidgetEx::Draw(g);
}

void hxSlider::MouseMove(int x, int y)
{
    FetchImages();
    hxWidgetEx::MouseMove(x, y);
}

void hxSlider::MouseDrag(int x, int y)
{
    FetchImages();
    hxWidgetEx::MouseDrag(x, y);
}

// The stock slider handles a press right here. Sending it on to MouseDown, as other widgets do, lets the editor hear.
void hxSlider::MouseDownClicks(int x, int y, int clickCode)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): past the stock slider, as said above
    Widget::MouseDownClicks(x, y, clickCode);
}

void hxSlider::MouseDown(int x, int y, Fw::MouseButton button, int clickCount)
{
    FetchImages();
    LogMouseDown(x, y);
    Slider::MouseDownClicks(x, y, clickCount);
    HandleMouseDown(x, y, button, clickCount);
}

void hxSlider::FetchImages()
{
    m_pTrackImage = gHxResourceCache->GetImage(m_strTrackImage);
    m_pThumbImage = gHxResourceCache->GetImage(m_strThumbImage);
}
