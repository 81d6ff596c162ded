// Two pieces of a puzzle trade places by turning half a circle about their midpoint in a second, clockwise on the
// screen. The scene decides when its board changes and puts the pieces in their cells; the turn only moves them there.
#pragma once

#include "engine/ThxFunctor.h"
#include "framework/base/Maths.h"
#include "scenes/common/SceneFeature.h"

#include <array>
#include <optional>
#include <string>

struct HalfTurnPlaces {
    hxVec2 first;
    hxVec2 second;
};

// Where the two stand when that part of the turn (0 to 1) is done: at 0 the first at `first` and the second at
// `second`, at 1 the other way round. A piece turned with itself stays where it is.
HalfTurnPlaces HalfTurnAt(hxVec2 first, hxVec2 second, float part);

class THalfTurn final : public TSceneFeature {
public:
    static constexpr float kSeconds = 1;
    static constexpr int kZOrder = 100; // above all other pieces while they turn

    // `onEnd` runs once a turn has gone all the way, but not when it is stopped.
    THalfTurn(TScene& scene, hxAction onEnd);

    // From where the two widgets stand now, by their "Left" and "Top".
    void Start(std::string first, std::string second);
    // The pieces stay wherever the turn has taken them.
    void Stop() { m_fStartTime.reset(); }
    bool IsRunning() const { return m_fStartTime.has_value(); }
    const std::string& GetFirst() const { return m_Pieces[0]; }
    const std::string& GetSecond() const { return m_Pieces[1]; }

    // A turn is not saved, so none is running on entering.
    void OnEnter() override { Stop(); }
    void Update() override;

private:
    hxAction m_OnEnd;
    std::array<std::string, 2> m_Pieces;
    std::array<hxVec2, 2> m_Starts{};
    std::optional<float> m_fStartTime;
};
