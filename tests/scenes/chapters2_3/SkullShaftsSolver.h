// The usual 31 moves of the skull shafts, for the tests that play them: the smaller tower to the spare shaft, the
// largest skull across, and the smaller tower on top of it.
#pragma once

#include <utility>
#include <vector>

namespace Testing {

struct ShaftMove {
    int skull;
    int shaft; // from 0
};

inline void MoveSkullTower(int height, int from, int to, std::vector<ShaftMove>& moves)
{
    if (height == 0)
        return;
    const int spare = 3 - from - to;
    MoveSkullTower(height - 1, from, spare, moves);
    moves.push_back({height, to});
    MoveSkullTower(height - 1, spare, to, moves);
}

inline std::vector<ShaftMove> SolveSkullShafts()
{
    std::vector<ShaftMove> moves;
    MoveSkullTower(5, 0, 2, moves);
    return moves;
}

// The same for the basement's skull tower, whose skull 1 is the biggest and which goes from the right shaft to the
// left.
inline std::vector<ShaftMove> SolveBasementSkullTower()
{
    std::vector<ShaftMove> moves;
    MoveSkullTower(5, 2, 0, moves);
    for (ShaftMove& move : moves)
        move.skull = 6 - move.skull;
    return moves;
}

} // namespace Testing
