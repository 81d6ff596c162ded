// The births and deaths of a cloud of particles. Nothing moves here: where a particle is follows from its age alone,
// so the frame rate never changes its path.
#pragma once

#include "framework/base/Maths.h"
#include "framework/base/TPoint.h"

#include <optional>
#include <span>
#include <vector>

struct hxParticle {
    TPoint spawn;       // in game coordinates, or from the source when linked
    hxVec2 direction;   // from the source to the spawn point
    float velocity = 0; // pixels a second
    float spin = 0;     // turns a second
    float acceleration = 0;
    float birthTime = 0;
    float lifeTime = 0;
};

struct hxRandomRange {
    float min = 0;
    float max = 0;

    float Draw() const;
};

struct hxEmitterSettings {
    TPoint source;
    int radius = 0;
    int ringThickness = 0;   // inward from the radius
    float birthRate = 10;    // particles a second
    bool linked = false;     // particles follow the source
    bool continuous = false; // the births of one frame are strung along the way that the source came
    hxRandomRange velocity;
    hxRandomRange spin;
    hxRandomRange acceleration;
    hxRandomRange lifeTime{0, 1};
};

class hxParticleEmitter {
public:
    // Far more than can be drawn. It keeps an absurd birth rate from taking all memory.
    static constexpr size_t kMostParticles = 20000;

    std::span<const hxParticle> GetParticles() const { return m_vParticles; }

    void SetStartDelay(float seconds) { m_fStartDelay = seconds; }
    // Brings the cloud to this game time. The first call only starts the clock.
    void Advance(const hxEmitterSettings& settings, float time);

private:
    void RemoveDeadParticles(float time);
    void EmitParticles(const hxEmitterSettings& settings, double time);
    void Emit(const hxEmitterSettings& settings, hxVec2 origin, double birthTime);

    std::vector<hxParticle> m_vParticles; // in no order
    std::optional<double> m_fLastBirth;   // a float would stop advancing after some hours
    double m_fStartDelay = 0;
    std::optional<hxVec2> m_PreviousSource;
};
