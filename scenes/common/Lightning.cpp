#include "scenes/common/Lightning.h"

#include "framework/base/Random.h"
#include "game/Game.h"
#include "game/stage/AnimationRef.h"

namespace {

constexpr float kThunderChance = 0.8f;

template <class Choices>
auto PickAtRandom(const Choices& choices)
{
    return choices[size_t(Fw::Rand()) % std::size(choices)];
}

} // namespace

TLightning::TLightning(TScene& scene, std::vector<std::string_view> flashes, LightningPace pace)
    : TSceneFeature(scene)
    , m_vFlashes(std::move(flashes))
    , m_Pace(pace)
    , m_NextFlash(scene, {this, &TLightning::Flash})
{
}

void TLightning::OnEnter()
{
    if (!m_Pace.keepsTimeAcrossVisits)
        m_NextFlash.Start(m_Pace.shortest);
    else if (!m_NextFlash.IsRunning())
        m_NextFlash.Start(0);
}

void TLightning::Flash()
{
    TAnimationRef(PickAtRandom(m_vFlashes)).Play();
    if (m_Pace.thunder && hxRandom() < kThunderChance)
        PlaySound(PickAtRandom(kThunderclaps));
    m_NextFlash.Start(m_Pace.shortest + hxRandom() * (m_Pace.longest - m_Pace.shortest));
}
