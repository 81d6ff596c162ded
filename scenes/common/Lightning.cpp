#include "scenes/common/Lightning.h"

#include "framework/base/Random.h"
#include "game/Game.h"
#include "game/stage/AnimationRef.h"

namespace {

constexpr float kShortestPause = 5;
constexpr float kLongestPause = 10;
constexpr float kThunderChance = 0.8f;

template <class Choices>
auto PickAtRandom(const Choices& choices)
{
    return choices[size_t(Fw::Rand()) % std::size(choices)];
}

} // namespace

TLightning::TLightning(TScene& scene, std::vector<std::string_view> flashes)
    : TSceneFeature(scene)
    , m_vFlashes(std::move(flashes))
    , m_NextFlash(scene, {this, &TLightning::Flash})
{
}

void TLightning::OnEnter()
{
    m_NextFlash.Start(kShortestPause);
}

void TLightning::Flash()
{
    TAnimationRef(PickAtRandom(m_vFlashes)).Play();
    if (hxRandom() < kThunderChance)
        PlaySound(PickAtRandom(kThunderclaps));
    m_NextFlash.Start(kShortestPause + hxRandom() * (kLongestPause - kShortestPause));
}
