/*
 * Moves two widgets along opposite ends of one circle, timed by the game clock. Start records
 * where they stand, and each Update computes both places afresh from those starts and the elapsed
 * time, so rounding errors do not add up.
 */
#include "scenes/common/HalfTurn.h"

#include "framework/base/GameClock.h"
#include "game/stage/WidgetRef.h"

#include <algorithm>
#include <cmath>

HalfTurnPlaces HalfTurnAt(hxVec2 first, hxVec2 second, float part)
{
    // From (0, 0) and (100, 0) the centre is (50, 0) and the radius 50; halfway, the first is at
    // (50, -50) and the second at (50, 50).
    const hxVec2 span = second - first;
    const float length = hxVec2Length(span);
    const hxVec2 centre = first + span * 0.5f;
    const float radius = length * 0.5f;
    // Measured from the x axis towards the y axis, which points down the screen.
    const float cosine = length > 0.0001f ? span.x / length : span.x;
    // acos covers only 0 to pi, so a span that points up the screen takes the mirrored angle.
    // Without the clamp, a cosine rounded past 1 would give NaN.
    float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    if (span.y < 0)
        angle = hxTwoPi - angle;

    const float turned = part * hxPi;
    const auto onCircle = [&](float at) {
        return hxVec2{centre.x + radius * std::cos(at), centre.y + radius * std::sin(at)};
    };
    return {onCircle(angle + hxPi + turned), onCircle(angle + turned)};
}

THalfTurn::THalfTurn(TScene& scene, hxAction onEnd)
    : TSceneFeature(scene)
    , m_OnEnd(std::move(onEnd))
{
}

void THalfTurn::Start(std::string first, std::string second)
{
    m_Pieces = {std::move(first), std::move(second)};
    for (size_t piece = 0; piece < m_Pieces.size(); ++piece)
        m_Starts[piece] = {Widget(m_Pieces[piece]).GetFloat("Left"), Widget(m_Pieces[piece]).GetFloat("Top")};
    m_fStartTime = hxGetTime();
}

void THalfTurn::Update()
{
    if (!m_fStartTime)
        return;
    const float elapsed = hxGetTime() - *m_fStartTime;
    if (elapsed > kSeconds) {
        // Stopped first, so that the end action may start another turn. The pieces are not moved
        // to their exact ends here; that is left to the action.
        Stop();
        m_OnEnd.Run();
        return;
    }
    const HalfTurnPlaces places = HalfTurnAt(m_Starts[0], m_Starts[1], std::max(elapsed, 0.0f) / kSeconds);
    Widget(m_Pieces[0]).MoveTo(places.first).SetZOrder(kZOrder);
    Widget(m_Pieces[1]).MoveTo(places.second).SetZOrder(kZOrder);
}
