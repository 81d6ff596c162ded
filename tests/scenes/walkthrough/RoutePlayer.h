// Plays the route: walks from stop to stop by the shortest open way, and plays each stop's step.
#pragma once

#include "tests/scenes/walkthrough/Route.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

#include <span>

namespace Testing {

constexpr Way kWithTutorialAndSkips{.difficulty = Difficulty::Casual, .skips = true};
constexpr Way kByMovesAlone{.difficulty = Difficulty::Professional};
constexpr Way kWithRestarts{.difficulty = Difficulty::Advanced, .restartsAfterEachStep = true};

// Walks to the stop's scene and plays its step, asking for a hint on the way and after it. A hint must point at
// something on the screen that is shown.
void PlayStop(Walker& player, const Stop& stop, Way way);

// What must be alike at the end, whichever the way.
std::vector<std::string> DescribeGame(const Walker& player);

// Along the route to its end, on this build's data or another's. What the game holds just before the last step, the
// ending's when the route is whole.
std::vector<std::string> Play(Way way, std::span<const Stop> route = kRoute, GameState end = kRouteEnd,
                              std::string programFolder = "");

} // namespace Testing
