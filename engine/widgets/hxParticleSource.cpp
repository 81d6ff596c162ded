/*
 * Draws a cloud of particles from an image, with settings that come from the layout. In each draw
 * the emitter is brought to the present time, then DrawParticles() works out position, size and
 * colour from a particle's age, so no particle state is changed while drawing. Positions stay in
 * game coordinates until the last step, which makes them local to the widget. Many properties
 * write directly into the emitter settings, and a change there takes effect at the next draw; a
 * few have handlers that derive or limit other values.
 */
#include "engine/widgets/hxParticleSource.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/base/GameClock.h"
#include "framework/base/Random.h"
#include "framework/base/Strings.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Transform2D.h"

#include <cmath>

using Fw::TruncToInt;

namespace {

using Self = hxParticleSource;
using Settings = hxEmitterSettings;

// Unlike other flags, read as a decimal number and never reported.
template <class Locate>
hxPropertyInfo DecimalFlag(std::string_view name, Locate locate)
{
    const auto get = [locate](Self& self) { return std::to_string(int(locate(self))); };
    // "0" is off and other numbers are on, so "2" reads back as "1".
    const auto set = [locate](Self& self, const std::string& text) { locate(self) = Fw::ParseInt(text) != 0; };
    return hxProperty<Self>(name, get, set).Unreported().ShownAs(hxPropertyType::Int);
}

// Exact where both ends are equal, so that solid white stays solid white.
float Mix(int from, int to, float fraction)
{
    return float(from) + (float(to) - float(from)) * fraction;
}

void DrawUpright(Fw::Graphics& g, Fw::Image& image, TPoint centre, int size)
{
    // Half the size is subtracted in 64 bits, so a far-off centre is clamped instead of wrapping
    // around.
    const int64_t half = size >> 1;
    g.DrawImageStretched(&image, Fw::SaturateToInt(centre.x - half), Fw::SaturateToInt(centre.y - half), size, size);
}

void DrawTurned(Fw::Graphics& g, Fw::Image& image, hxVec2 centre, float scale, float degrees)
{
    Transform2D transform;
    // Scaling and turning come before the move, or the distance to the centre would be scaled and
    // turned as well.
    transform.Scale(scale, scale);
    transform.Rotate(degrees);
    transform.Translate(centre.x, centre.y);
    g.DrawImageTransform(&image, transform, image.GetRect(), 0, 0);
}

} // namespace

const hxPropertyTable& hxParticleSource::Properties()
{
    static const hxPropertyTable table = WithPinnedGeometry({
        hxProperty("Image", &Self::m_strImage).Then(&Self::OnImageChanged),
        hxProperty("AdditiveBlending", &Self::m_bAdditive),
        hxProperty("TileAnimFramesCount", &Self::m_Strip, &hxTileStrip::count).Then(&Self::OnImageChanged),
        hxProperty("TileAnimFrameIndex", &Self::m_Strip, &hxTileStrip::position).FiveDecimals(),
        hxProperty("TileAnimFramesList", &Self::m_Strip, &hxTileStrip::listText).Then(&Self::ParseTileFrames),
        hxProperty("GenerateTileFrames", &Self::m_Strip, &hxTileStrip::blendMode),
        ColorKeyProperty("Color000", 0),
        ColorKeyProperty("Color033", 1),
        ColorKeyProperty("Color066", 2),
        ColorKeyProperty("Color100", 3),
        hxProperty("velocity_min", &Self::m_Settings, &Settings::velocity, &hxRandomRange::min),
        hxProperty("velocity_max", &Self::m_Settings, &Settings::velocity, &hxRandomRange::max),
        AngleProperty("angle_min", &hxRandomRange::min),
        AngleProperty("angle_max", &hxRandomRange::max),
        hxProperty("size_min", &Self::m_iBirthSize),
        hxProperty("size_middle", &Self::m_iMiddleSize),
        hxProperty("size_max", &Self::m_iDeathSize),
        hxProperty("accel_min", &Self::m_Settings, &Settings::acceleration, &hxRandomRange::min),
        hxProperty("accel_max", &Self::m_Settings, &Settings::acceleration, &hxRandomRange::max),
        hxProperty("gravity", &Self::m_fGravity),
        hxProperty("t_min", &Self::m_Settings, &Settings::lifeTime, &hxRandomRange::min),
        hxProperty("t_max", &Self::m_Settings, &Settings::lifeTime, &hxRandomRange::max),
        hxProperty("angular_min", &Self::m_Settings, &Settings::spin, &hxRandomRange::min),
        hxProperty("angular_max", &Self::m_Settings, &Settings::spin, &hxRandomRange::max),
        hxProperty("SourceX", &Self::m_Settings, &Settings::source, &TPoint::x),
        hxProperty("SourceY", &Self::m_Settings, &Settings::source, &TPoint::y),
        hxProperty("SourceR", &Self::m_Settings, &Settings::radius),
        hxProperty("ParticleCount", &Self::m_iParticleCount),
        hxProperty("ParticleBirthSpeed", &Self::m_Settings, &Settings::birthRate),
        hxProperty("Linked", &Self::m_Settings, &Settings::linked),
        hxCommonProperty::Visible(),
        hxCommonProperty::Layer(),
        hxProperty("SourceInsideR", &Self::m_Settings, &Settings::ringThickness),
        hxProperty("gravity_angle", &Self::m_fGravityAngle),
        hxProperty("OffsetTop", &Self::m_ShrunkOffset, &hxVec2::y).Unreported(),
        hxProperty("OffsetLeft", &Self::m_ShrunkOffset, &hxVec2::x).Unreported(),
        hxProperty("RandomStart", &Self::m_fRandomStart)
            .Unreported()
            .ShownAs(hxPropertyType::Int)
            .Then(&Self::PickStartDelay),
        hxProperty("Opaque", &Self::m_fFade).Unreported().Then(&Self::LimitFade),
        // Layouts spell it this way.
        DecimalFlag("Continious", [](Self& self) -> bool& { return self.m_Settings.continuous; }),
        hxProperty("AnimScale", &Self::m_fAnimScale).Unreported(),
        hxProperty("AnimColor", &Self::m_AnimColor),
        DecimalFlag("FillScreen", [](Self& self) -> bool& { return self.m_bFillScreen; }),
    });
    return table;
}

hxPropertyInfo hxParticleSource::ColorKeyProperty(std::string_view name, int key)
{
    return hxPropertyAt<Self>(name, [key](Self& self) -> Color& { return self.m_vColorKeys[key]; });
}

// Whole degrees kept as radians, so that some values read back one less.
hxPropertyInfo hxParticleSource::AngleProperty(std::string_view name, float hxRandomRange::*end)
{
    // The way through a float can land just under the whole degree, and truncation then drops to
    // the next lower one.
    return hxProperty<Self>(
        name, [end](Self& self) { return TruncToInt(self.m_Angles.*end * 180.0 / hxPi); },
        [end](Self& self, int degrees) { self.m_Angles.*end = float(degrees / 180.0 * hxPi); });
}

hxParticleSource::hxParticleSource(const hxWidgetDesc& desc)
    : hxEffectWidget(desc, Properties())
{
}

void hxParticleSource::OnImageChanged(int flags)
{
    const Fw::Image* image = gHxResourceCache->GetImage(m_strImage);
    // Sizes follow the picture only when the author makes the change; otherwise the sizes already
    // set are kept. Without an image there is no width to take.
    if (!image || !(flags & hxPropertyFlag::kByAuthor))
        return;
    const int width = image->m_iWidth;
    SetPropertyIntByName("size_min", width, flags);
    SetPropertyIntByName("size_max", width, flags);
    // The setters above pass the flags on for both size properties; the final values then go
    // straight into the fields, as the strip shares out the width.
    const TPoint sizes = m_Strip.ShareOut({width, width});
    m_iBirthSize = sizes.x;
    m_iDeathSize = sizes.y;
}

void hxParticleSource::PickStartDelay()
{
    // The delay is drawn anew whenever the property is set: with 4 seconds and a draw of 0.25,
    // births begin after 1 second.
    m_Emitter.SetStartDelay(hxRandom() * m_fRandomStart);
}

void hxParticleSource::LimitFade()
{
    // GetParticleColor() multiplies alpha by 1 minus this value, so a value outside 0 to 1 would
    // give a negative alpha or one above the key's own.
    m_fFade = std::clamp(m_fFade, 0.0f, 1.0f);
}

void hxParticleSource::DrawContent(Fw::Graphics& g)
{
    ClipToLayer(g);
    const float now = hxGetTime();
    // This must come before the Advance() below, since the emitter's first call only starts its
    // clock, and that has to happen in the past.
    if (m_bFillScreen && !m_bWarmedUp)
        WarmUp(now);
    // Done before the image is looked up, so the cloud goes on living while there is no picture to
    // draw.
    m_Emitter.Advance(m_Settings, now);

    Fw::Image* image = gHxResourceCache->GetImage(m_strImage);
    if (!image)
        return;
    hxSetAdditive(g, m_bAdditive);
    DrawParticles(g, *image, now);
    if (gHxLayoutManager->IsEditorMode())
        DrawMarker(g, m_Settings.source, Color::White);
}

// Lives through the last 13 seconds at once, so that snow or mist is already everywhere in the first frame.
void hxParticleSource::WarmUp(float now)
{
    constexpr int kTenths = 130;
    // Runs forward from 13 seconds ago to now in steps of a tenth. The first step starts the
    // clock, and the later ones let particles be born and die as in normal frames. The last step
    // is at now, so the Advance() that follows has no time left to cover.
    for (int tenths = kTenths; tenths >= 0; --tenths)
        m_Emitter.Advance(m_Settings, now - float(tenths) / 10);
    m_bWarmedUp = true;
}

void hxParticleSource::DrawParticles(Fw::Graphics& g, Fw::Image& image, float now) const
{
    constexpr float kNegligible = 0.001f;
    // At angle 0 gravity pulls down the screen; at 90 degrees {0, g} turns into {-g, 0}, a pull to
    // the left.
    const hxVec2 gravity = hxRotate({0, m_fGravity}, hxToRadians(m_fGravityAngle));
    const hxZoom zoom = GetGameZoom();
    // A copy is tinted once per draw, so the stored keys stay as the layout gave them and the loop
    // need not repeat the work.
    ColorKeys keys = m_vColorKeys;
    for (Color& key : keys)
        key = hxModulate(key, m_AnimColor);

    for (const hxParticle& particle : GetParticles()) {
        const float age = now - particle.birthTime;
        // A particle without a lifetime is skipped, which also keeps the division below from
        // dividing by zero.
        if (!(age >= 0 && particle.lifeTime > 0))
            continue;
        // The emitter can leave a particle past its life in the list for one more call, so the
        // share is capped at 1 to keep size and colour within their ends.
        const float lifeUsed = std::fmin(age / particle.lifeTime, 1.0f);
        const hxVec2 position = GetParticlePosition(particle, age, gravity);
        const int size = GetParticleSize(lifeUsed);
        // Spin is in turns a second: 0.5 at an age of 1 second gives 180 degrees.
        const float degrees = particle.spin * age * 360;
        // The tint is set first because the alpha test below reads the colour back from the
        // Graphics.
        hxSetTint(g, GetParticleColor(keys, lifeUsed));
        if (g.m_Color.alpha == 0)
            continue;

        // The cheap way of drawing does not follow the zoom.
        if (std::abs(degrees) < kNegligible && std::abs(m_fAnimScale - 1) < kNegligible) {
            // Truncated in game coordinates and once more after the shift, so the image sits on
            // whole pixels. It is drawn as a square, whatever the image's proportions.
            DrawUpright(g, image, hxTruncate(ToLocal(hxToVec2(hxTruncate(position)))), size);
        } else {
            // The width alone decides the scale, so the image keeps its proportions here: size 32
            // from an image 64 wide with an "AnimScale" of 0.5 gives 0.25.
            const float scale = float(size) / float(image.m_iWidth) * m_fAnimScale;
            // The order matters: the shrinking and the zoom both work in game coordinates, and
            // ToLocal() then takes the point to the widget's own.
            DrawTurned(g, image, ToLocal(zoom.Apply(ApplyAnimScale(position))), scale, degrees);
        }
    }
}

hxVec2 hxParticleSource::GetParticlePosition(const hxParticle& particle, float age, hxVec2 gravity) const
{
    // Half the squared age serves both acceleration and gravity. At age 2 it is 2, so velocity 100
    // and acceleration 20 give a distance of 240, and a gravity of 50 adds 100 along its own
    // direction.
    const float halfSquare = age * age * 0.5f;
    const float distance = particle.velocity * age + particle.acceleration * halfSquare;
    // Mirrored: a particle born below the source rises through its level. The effects are made for that.
    const hxVec2 heading{particle.direction.x, -particle.direction.y};
    const hxVec2 position = hxToVec2(particle.spawn) + heading * distance + gravity * halfSquare;
    // A linked particle's spawn point is an offset from the source, so adding the source's present
    // place makes the whole cloud move with it.
    return m_Settings.linked ? position + hxToVec2(m_Settings.source) : position;
}

Color hxParticleSource::GetParticleColor(const ColorKeys& keys, float lifeUsed) const
{
    // With four keys, one is reached at each quarter of the life, not at the thirds that the
    // property names suggest. At 0.375 the phase is 1.5, halfway from key 1 to key 2. At 1 the
    // phase is 4, past the last key, which the test below catches before an index is used.
    const float phase = lifeUsed * float(keys.size());
    const auto key = size_t(phase);
    // The last quarter takes its key as it is, even without the fade.
    if (key + 1 >= keys.size())
        return keys.back();

    const auto mix = [&](int Color::*channel) {
        return Mix(keys[key].*channel, keys[key + 1].*channel, phase - float(key));
    };
    // The fade acts on alpha alone: 0.25 turns an alpha of 200 into 150, and 1 makes the particle
    // invisible, so that the draw loop skips it.
    return {int(mix(&Color::red)), int(mix(&Color::green)), int(mix(&Color::blue)),
            TruncToInt((1 - m_fFade) * mix(&Color::alpha))};
}

int hxParticleSource::GetParticleSize(float lifeUsed) const
{
    // Without a middle size the change runs straight from birth to death size.
    if (m_iMiddleSize <= 0)
        return TruncToInt(Mix(m_iBirthSize, m_iDeathSize, lifeUsed));
    // Each half of the life has its own straight run. With sizes 10, 40 and 20 a particle measures
    // 25 at a quarter of its life, 40 at half and 30 at three quarters.
    if (lifeUsed <= 0.5f)
        return TruncToInt(Mix(m_iBirthSize, m_iMiddleSize, 2 * lifeUsed));
    return TruncToInt(Mix(m_iMiddleSize, m_iDeathSize, 2 * (lifeUsed - 0.5f)));
}
