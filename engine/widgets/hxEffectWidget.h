// The base of the particle source and the rope, which are points in the play area rather than rectangles. The widget
// always covers the widest window and never catches the mouse; what moves it moves one of its points instead.
#pragma once

#include "engine/hxWidgetEx.h"

class hxEffectWidget : public hxWidgetEx<Fw::Widget> {
public:
    bool IsPointVisible(int, int) override { return false; }
    // The effect applies the zoom to its points itself.
    Fw::ScaledPosition GetScaledPosition() const override { return {m_fX + m_fOffsetX, m_fY + m_fOffsetY, 1}; }

protected:
    hxEffectWidget(const hxWidgetDesc& desc, const hxPropertyTable& properties);

    // The geometry's rows, which every effect's table begins with, followed by `own`.
    static hxPropertyTable WithPinnedGeometry(const hxPropertyTable& own);

    // The point that "Left" and "Top" add to: its properties are this name with "X" and with "Y".
    virtual std::string GetMovedPoint() const = 0;

    // These take and give game coordinates.
    hxZoom GetGameZoom() const;
    // While "AnimScale" is below 1, the effect shrinks towards the widget's centre and is shifted by its offset.
    hxVec2 ApplyAnimScale(hxVec2 point) const;

    static hxVec2 ToLocal(hxVec2 gamePoint);
    void DrawMarker(Fw::Graphics& g, TPoint point, Color color) const;

    float m_fAnimScale = 1;
    Color m_AnimColor = Color::White;
    hxVec2 m_ShrunkOffset;

private:
    void SetTopProperty(int index, std::string_view text, int flags);
    void SetLeftProperty(int index, std::string_view text, int flags);
    void SetWidthProperty(int index, std::string_view text, int flags);
    void SetHeightProperty(int index, std::string_view text, int flags);
    void AddTo(const std::string& property, int64_t amount, int flags);
};
