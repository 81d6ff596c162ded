// Emits and draws a cloud of small images: sparks, glints, trails. The cloud advances only while it is drawn.
#pragma once

#include "engine/widgets/hxEffectWidget.h"
#include "engine/widgets/hxParticleEmitter.h"
#include "engine/widgets/hxTileStrip.h"

#include <array>

class hxParticleSource final : public hxEffectWidget {
public:
    static constexpr std::string_view kClassName = "Particle Source";

    explicit hxParticleSource(const hxWidgetDesc& desc);

    std::span<const hxParticle> GetParticles() const { return m_Emitter.GetParticles(); }

private:
    // At birth and after each quarter of the life, whatever the properties' names say; the last holds to the end.
    using ColorKeys = std::array<Color, 4>;

    static const hxPropertyTable& Properties();
    static hxPropertyInfo ColorKeyProperty(std::string_view name, int key);
    static hxPropertyInfo AngleProperty(std::string_view name, float hxRandomRange::*end);
    void OnImageChanged(int flags);
    void ParseTileFrames() { m_Strip.ParseList(); }
    void PickStartDelay();
    void LimitFade();
    std::string GetMovedPoint() const override { return "Source"; }

    void DrawContent(Fw::Graphics& g) override;
    void WarmUp(float now);
    void DrawParticles(Fw::Graphics& g, Fw::Image& image, float now) const;
    hxVec2 GetParticlePosition(const hxParticle& particle, float age, hxVec2 gravity) const;
    Color GetParticleColor(const ColorKeys& keys, float lifeUsed) const;
    int GetParticleSize(float lifeUsed) const;

    hxEmitterSettings m_Settings;
    hxParticleEmitter m_Emitter;
    float m_fRandomStart = 0;
    bool m_bFillScreen = false;
    bool m_bWarmedUp = false;

    std::string m_strImage;
    bool m_bAdditive = false;
    ColorKeys m_vColorKeys{Color::White, Color::White, Color::White, Color::White};
    float m_fFade = 0;
    int m_iBirthSize = 0;
    int m_iMiddleSize = 0; // none unless above 0
    int m_iDeathSize = 0;
    float m_fGravity = 0;
    float m_fGravityAngle = 0; // degrees; 0 pulls down and 90 to the left

    // Layouts hold these, so they are kept and saved, but nothing uses them.
    hxTileStrip m_Strip;
    hxRandomRange m_Angles; // radians
    int m_iParticleCount = 100;
};
