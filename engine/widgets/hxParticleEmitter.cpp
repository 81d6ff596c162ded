/*
 * Keeps a list of particles in step with game time. Advance() first drops those that have outlived
 * their life, then adds the births due since the last one. The remainder of an interval carries
 * over to the next call, so the birth rate holds at different frame rates. Successive calls need
 * times that do not go back.
 */
#include "engine/widgets/hxParticleEmitter.h"

#include "engine/widgets/hxDrawing.h"
#include "framework/base/Random.h"

#include <cmath>

float hxRandomRange::Draw() const
{
    return min + hxRandom() * (max - min);
}

void hxParticleEmitter::Advance(const hxEmitterSettings& settings, float time)
{
    RemoveDeadParticles(time);
    EmitParticles(settings, time);
}

// The particle that moves into a freed place is not looked at until the next call.
void hxParticleEmitter::RemoveDeadParticles(float time)
{
    for (size_t i = 0; i < m_vParticles.size(); ++i) {
        if (time > m_vParticles[i].birthTime + m_vParticles[i].lifeTime) {
            m_vParticles[i] = m_vParticles.back();
            m_vParticles.pop_back();
        }
    }
}

void hxParticleEmitter::EmitParticles(const hxEmitterSettings& settings, double time)
{
    double last = m_fLastBirth.value_or(time);
    // Set here for the early returns below: time spent without a birth rate, in the start delay or
    // at the particle limit is not made up for later.
    m_fLastBirth = time;
    if (!(settings.birthRate > 0))
        return;

    // After a time unseen, only those particles are made up for that could still be alive.
    last = std::max(last, time - settings.lifeTime.max / std::min(settings.birthRate, 1.0f));
    const double elapsed = time - last;
    m_fStartDelay = std::max(0.0, m_fStartDelay - elapsed);
    if (m_fStartDelay > 0)
        return;

    const hxVec2 source = hxToVec2(settings.source);
    const hxVec2 start = settings.continuous ? m_PreviousSource.value_or(source) : source;
    m_PreviousSource = source;
    const double interval = 1.0 / settings.birthRate;
    // At 10 births a second and 0.25 seconds elapsed, particles are born at 0.1 and 0.2 seconds,
    // and the last 0.05 carry over.
    for (int born = 0; time - last > interval; ++born) {
        if (m_vParticles.size() >= kMostParticles)
            return;
        last += interval;
        Emit(settings, settings.linked ? hxVec2{} : start + (source - start) * float(born * interval / elapsed), last);
    }
    m_fLastBirth = last;
}

void hxParticleEmitter::Emit(const hxEmitterSettings& settings, hxVec2 origin, double birthTime)
{
    const float angle = hxRandom() * hxTwoPi;
    const hxVec2 direction{std::cos(angle), std::sin(angle)};
    auto radius = float(settings.radius);
    // A ring thicker than the radius is ignored, which keeps the radius from going negative.
    if (settings.ringThickness > 0 && settings.radius >= settings.ringThickness)
        radius -= hxRandom() * float(settings.ringThickness);

    m_vParticles.push_back({
        .spawn = hxTruncate(origin + hxToVec2(hxTruncate(direction * radius))),
        .direction = direction,
        .velocity = settings.velocity.Draw(),
        .spin = settings.spin.Draw(),
        .acceleration = settings.acceleration.Draw(),
        .birthTime = float(birthTime),
        .lifeTime = settings.lifeTime.Draw(),
    });
}
