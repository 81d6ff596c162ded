/*
 * Moves one sparks widget according to the time since PointAt: first straight from the hint button
 * to the target, then in a circle round it, until the target is dropped and Update has nothing
 * more to do. PointAt loads the layout if needed and hides it, so that Update shows only this
 * pointer's own sparks.
 */
#include "game/play/HintPointer.h"

#include "engine/widgets/hxDrawing.h"
#include "framework/base/GameClock.h"
#include "game/EffectsManager.h"
#include "game/stage/WidgetRef.h"

#include <cmath>

namespace {

constexpr hxVec2 kHintButton{945, 630};
constexpr float kLongestWay = 1260;
constexpr float kLongestFlightSeconds = 1.4f;

// At the target the sparks run round it.
constexpr float kDwellSeconds = 2;
constexpr float kRingRadius = 32;
constexpr float kTurnsPerSecond = 2;

} // namespace

HintPointer::HintPointer(int number)
    : m_strWidget("particle" + std::to_string(number) + "_hint_line")
{
}

void HintPointer::PointAt(TPoint target)
{
    if (const TLayoutRef layout = TEffectsManager::GetLayout(Effect::Hint); !layout.IsLoaded()) {
        layout.LoadOverlay();
        layout.Hide();
    }
    m_Target = target;
    m_fStartTime = hxGetTime();
    Update();
}

void HintPointer::Update()
{
    if (!m_Target)
        return;
    const hxVec2 target = hxToVec2(*m_Target);
    // The root keeps short flights from being too quick: a quarter of the longest way, 315, takes
    // 0.7 seconds, half the longest time.
    const float flightSeconds = kLongestFlightSeconds * std::sqrt(hxVec2Length(target - kHintButton) / kLongestWay);
    const float elapsed = hxGetTime() - m_fStartTime;
    const float dwelt = elapsed - flightSeconds;

    const TWidgetRef sparks = Widget(m_strWidget).Show(dwelt < kDwellSeconds);
    // A target on the button itself gives a flight of 0 seconds, but then this branch is not taken
    // and nothing is divided by zero.
    if (dwelt < 0)
        sparks.CentreOn(kHintButton + (target - kHintButton) * (elapsed / flightSeconds));
    else if (dwelt < kDwellSeconds)
        sparks.CentreOn(target + hxRotate({kRingRadius, 0}, dwelt * kTurnsPerSecond * hxTwoPi));
    else
        Forget();
}
