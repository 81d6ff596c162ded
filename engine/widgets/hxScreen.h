// The root of every full-screen layout, which outlives them all. It covers the window, paints the background and the
// overlay of a fade, and holds the widths of the scrolling layers and the zoom of layer 0.
#pragma once

#include "engine/hxWidgetEx.h"

#include <array>

class hxScreen final : public hxWidgetEx<Fw::Widget> {
public:
    static constexpr std::string_view kClassName = "Screen";
    // The widget of this name is the parent of all that have no other.
    static constexpr std::string_view kName = "Screen";

    explicit hxScreen(const hxWidgetDesc& desc);

    // 0 for a layer that cannot scroll.
    int GetLayerWidth(int layer) const;
    // "ScalePointX", "ScalePointY" and "Scale", without the way through text.
    const hxZoom& GetScreenZoom() const { return m_Zoom; }

    void Update() override;

    void SetLeft(float) override {}
    void SetTop(float) override {}
    void SetWidth(int) override { CoverWindow(); }
    void SetHeight(int) override { CoverWindow(); }
    float GetLayerOffsetX() const override { return 0; }
    float GetLayerOffsetY() const override { return 0; }
    void UpdatePosition() override { Move(0, 0); }

private:
    static constexpr int kScrollingLayers = 10;

    static const hxPropertyTable& Properties();
    static hxPropertyInfo LayerWidthProperty(std::string_view name, int layer);

    void DrawContent(Fw::Graphics& g) override;
    void DrawContentOverlay(Fw::Graphics& g) override;
    int SelectInRect(const hxMarqueeMessage&) override { return 0; }

    void CoverWindow();
    void Fill(Fw::Graphics& g, Color color) const;

    Color m_Color = Color::Black;
    Color m_OverlayColor{0, 0, 0, 0};
    std::array<int, kScrollingLayers> m_vLayerWidths{};
    hxZoom m_Zoom;
};
