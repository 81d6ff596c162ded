// The way through the game, as small steps that are written once and played in several ways. Route.h puts them in
// order; each scene has its own in a file "<scene>Steps.cpp":
//
//     WALKTHROUGH_STEP(TakePliers)
//     {
//         player.Do({"target_zoom_4", "zoom4_pliers"});
//     }
//
// A step begins in its scene, to which the player has walked. The program may have been restarted since the last one,
// so end with nothing on the cursor, no window open and no return to the parent scene pending. Close-ups may stay open.
#pragma once

#include "tests/support/ScenePlayer.h"

#include <map>

namespace Testing {

struct Way {
    Difficulty difficulty; // the easiest comes with the tutorial
    bool skips = false;
    bool restartsAfterEachStep = false;
};

class Walker : public ScenePlayer {
public:
    explicit Walker(Way way, std::string programFolder = "")
        : ScenePlayer(Situation{.difficulty = way.difficulty, .programFolder = std::move(programFolder)})
        , m_Way(way)
    {
    }
    // Set down in the scene in that situation, for a step that the route does not reach yet.
    Walker(Way way, GameState scene, Situation situation)
        : ScenePlayer(scene, WithDifficulty(way, std::move(situation)))
        , m_Way(way)
    {
    }

    // A puzzle's step calls SkipPuzzle if so, and makes the moves otherwise.
    bool Skips() const { return m_Way.skips; }
    void SkipOrSolve(void (*solve)(Walker& player))
    {
        if (Skips())
            SkipPuzzle();
        else
            solve(*this);
    }
    bool FollowsTutorial() const { return m_Way.difficulty == Difficulty::Casual; }

private:
    static Situation WithDifficulty(Way way, Situation situation)
    {
        situation.difficulty = way.difficulty;
        return situation;
    }

    Way m_Way;
};

using Step = void (*)(Walker& player);

inline std::map<std::string_view, Step>& GetSteps()
{
    static std::map<std::string_view, Step> steps;
    return steps;
}

// For steps that the route does not reach yet: the easiest way with skips, and the hardest by the puzzles' moves.
inline constexpr Way kStepWays[] = {{Difficulty::Casual, true}, {Difficulty::Professional}};

// Plays those steps in turn, each until the scene is at rest.
inline void PlaySteps(Walker& player, std::initializer_list<std::string_view> steps)
{
    for (const std::string_view step : steps) {
        GetSteps().at(step)(player);
        player.Settle();
    }
}

#define WALKTHROUGH_STEP(name)                                                                                         \
    static void name(Walker& player);                                                                                  \
    [[maybe_unused]] static const bool k##name##IsKnown = GetSteps().emplace(#name, name).second;                      \
    static void name(Walker& player)

} // namespace Testing
