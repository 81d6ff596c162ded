/*
 * Fills the window with the background colour and, when the overlay colour is not fully
 * transparent, asks for a second pass that fills it again above the other widgets. Its size comes
 * from the application, not from the layout. The properties write straight into the layer widths
 * and the zoom, which other code reads through the getters.
 */
#include "engine/widgets/hxScreen.h"

#include "engine/hxProperty.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/AppBase.h"
#include "framework/graphics/Graphics.h"

namespace {

constexpr int kOverlayPriority = 254; // just below the editor's selection frames

} // namespace

const hxPropertyTable& hxScreen::Properties()
{
    static const hxPropertyTable table{
        hxProperty("Color", &hxScreen::m_Color),
        hxProperty("OverlayColor", &hxScreen::m_OverlayColor),
        LayerWidthProperty("Layer0Width", 0),
        LayerWidthProperty("Layer1Width", 1),
        LayerWidthProperty("Layer2Width", 2),
        LayerWidthProperty("Layer3Width", 3),
        LayerWidthProperty("Layer4Width", 4),
        LayerWidthProperty("Layer5Width", 5),
        LayerWidthProperty("Layer6Width", 6),
        LayerWidthProperty("Layer7Width", 7),
        LayerWidthProperty("Layer8Width", 8),
        LayerWidthProperty("Layer9Width", 9),
        hxProperty("ScalePointX", &hxScreen::m_Zoom, &hxZoom::point, &hxVec2::x),
        hxProperty("ScalePointY", &hxScreen::m_Zoom, &hxZoom::point, &hxVec2::y),
        hxProperty("Scale", &hxScreen::m_Zoom, &hxZoom::scale),
    };
    return table;
}

// The layer's offset follows the new width only at the next scroll.
hxPropertyInfo hxScreen::LayerWidthProperty(std::string_view name, int layer)
{
    // The layer is captured by value, because the table keeps these functions long after this
    // call.
    const auto get = [layer](hxScreen& screen) { return screen.m_vLayerWidths[layer]; };
    const auto set = [layer](hxScreen& screen, int width) {
        screen.m_vLayerWidths[layer] = width;
        // The widgets are placed anew at once, as their positions may depend on the width.
        gHxLayoutManager->RepositionWidgets();
    };
    return hxProperty<hxScreen>(name, get, set).ShownAs(hxPropertyType::Float);
}

hxScreen::hxScreen(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
{
    m_iZOrder = 0;
    CoverWindow();
}

int hxScreen::GetLayerWidth(int layer) const
{
    // The check keeps a layer outside 0..9 from reading past the array.
    return layer >= 0 && layer < kScrollingLayers ? m_vLayerWidths[layer] : 0;
}

// The whole screen is redrawn for every frame, so no widget has to say when it changes.
void hxScreen::Update()
{
    Widget::Update();
    MarkDirty();
}

void hxScreen::CoverWindow()
{
    const Fw::AppBase& app = gHxLayoutManager->GetApp();
    // Setting a width or height also ends here, so whatever value was given, the window's size
    // wins.
    Resize(0, 0, app.GetWidth(), app.GetHeight());
}

void hxScreen::DrawContent(Fw::Graphics& g)
{
    Fill(g, m_Color);
    // Deferred because the widgets above the screen are drawn after this and would otherwise cover
    // it.
    if (m_OverlayColor.alpha != 0)
        DeferOverlay(kOverlayPriority);
}

void hxScreen::DrawContentOverlay(Fw::Graphics& g)
{
    Fill(g, m_OverlayColor);
}

void hxScreen::Fill(Fw::Graphics& g, Color color) const
{
    // Colour and mode are set for each fill, since an earlier drawer may have left others, such as
    // additive blending.
    g.m_Color = color;
    g.m_DrawMode = Fw::DrawMode::Normal;
    g.FillRect(0, 0, m_iWidth, m_iHeight);
}
