// The workhorse of the screens: a picture, a frame of a strip or of a video, stretched to the widget's rectangle and
// then tinted, scaled, turned or distorted. It runs named callbacks for the mouse, and is hit where its mask is solid.
// Without a picture it fills its rectangle with its colour.
#pragma once

#include "engine/hxWidgetEx.h"
#include "engine/widgets/hxQuad.h"
#include "engine/widgets/hxTileStrip.h"
#include "framework/graphics/ChromaKey.h"

class AnimationContainer;
class BitMask;

class hxBitmapWidget final : public hxWidgetEx<Fw::Widget> {
public:
    explicit hxBitmapWidget(const hxWidgetDesc& desc);

    // The names under which the pictures are fetched in the current language.
    std::string GetImageFileName() const;
    std::string GetHoverImageFileName() const;

    bool IsPointVisible(int x, int y) override;
    int OnMessage(const hxMessage& message) override;
    void ReloadImages() override;

private:
    struct Callbacks {
        std::string click, enter, leave, drag, move, up;
    };
    struct HoverAnimation {
        std::string file;
        int startFrame = 0;
        int endFrame = 0;
    };

    static const hxPropertyTable& Properties();
    static hxPropertyInfo DistortionProperty(int corner, float hxVec2::*axis);
    void ApplyImageSize(int flags);
    void ParseTileFramesList() { m_Strip.ParseList(); }
    void OnHoverAnimationChanged(int flags);

    bool UsesLanguageImages() const;
    int GetVideoFrame() const;
    Fw::Image* FetchMainImage() const;
    Fw::Image* FetchShownImage() const;

    hxVec2 GetSize() const;
    float GetTotalScale() const;
    bool IsDistorted() const;
    hxQuad GetCornerPoints() const;

    void DrawContent(Fw::Graphics& g) override;
    bool IsPlain() const;
    void DrawFrame(Fw::Graphics& g, Fw::Image& image, int frame, int alpha) const;
    void DrawEditorMarks(Fw::Graphics& g) const;
    void DrawDistortionFrame(Fw::Graphics& g) const;

    std::optional<TPoint> InverseDistortPoint(TPoint point, const BitMask& mask) const;
    void OnClick(int x, int y, Fw::MouseButton button, int clickCount) override;
    void OnMouseUp(int x, int y, Fw::MouseButton button, int clickCount) override;
    void OnMouseDrag(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    AnimationContainer* FindHoverAnimation() const;
    void DragNearestCorner(hxVec2 point);
    void SetDistortion(int corner, hxVec2 point);

    std::string m_strImage;
    std::string m_strHoverImage;
    std::string m_strMaskImage;
    bool m_bLangDependent = false;
    hxTileStrip m_Strip;
    ChromaKey m_ChromaKey{.color = {255, 0, 255, 0}, .tolerance = 0.5f, .softness = 1}; // off while its alpha is 0

    Color m_Color = Color::White;
    Color m_AnimColor = Color::White;
    bool m_bAdditive = false;
    bool m_bNoClipping = false;
    float m_fScale = 1;
    float m_fAnimScale = 1;
    float m_fRotation = 0; // degrees, counter-clockwise
    hxVec2 m_Pivot;        // from the centre
    hxVec2 m_Pointer;
    std::array<hxVec2, hxQuad::kCorners> m_vDistortion{}; // how far each corner moves inward, as parts of the size

    Callbacks m_Callbacks;
    HoverAnimation m_HoverAnimation;
};
