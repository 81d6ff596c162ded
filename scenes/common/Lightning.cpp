/*
 * Repeats lightning through a timer that each flash starts again: Flash plays a random animation,
 * perhaps a thunderclap, and then sets the next delay.
 */
#include "scenes/common/Lightning.h"

#include "framework/base/Random.h"
#include "game/Game.h"
#include "game/stage/AnimationRef.h"

namespace {

constexpr float kThunderChance = 0.8f;

template <class Choices>
auto PickAtRandom(const Choices& choices)
{
    // The remainder keeps the index in range, but the list must not be empty.
    return choices[size_t(Fw::Rand()) % std::size(choices)];
}

} // namespace

TLightning::TLightning(TScene& scene, std::vector<std::string_view> flashes, LightningTiming timing)
    : TSceneFeature(scene)
    , m_vFlashes(std::move(flashes))
    , m_Timing(timing)
    , m_NextFlash(scene, {this, &TLightning::Flash})
{
    // Without a first delay the timer starts here at zero; otherwise OnEnter starts it.
    if (!m_Timing.first)
        m_NextFlash.Start(0);
}

void TLightning::OnEnter()
{
    if (m_Timing.first)
        m_NextFlash.Start(*m_Timing.first);
}

void TLightning::Flash()
{
    TAnimationRef(PickAtRandom(m_vFlashes)).Play();
    if (m_Timing.thunder && hxRandom() < kThunderChance)
        PlaySound(PickAtRandom(kThunderclaps));
    // With 4 and 10 as limits, a random 0.5 gives 7.
    m_NextFlash.Start(m_Timing.shortest + hxRandom() * (m_Timing.longest - m_Timing.shortest));
}
