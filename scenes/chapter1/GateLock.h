// The rules of the gate's lock: eight symbols and a gap on a 3 x 3 grid. Its border cells form a ring, numbered along
// the edge from a corner, and its centre is cell 8. A symbol slides into the gap beside it, until the ring shows the
// goal row with the gap back in the centre. The tokens are the symbols' numbers, 1 to 8.
#pragma once

#include "scenes/common/TokenBoard.h"

class GateLock : public TokenBoard {
public:
    static constexpr int kRingLength = 8;
    static constexpr int kCentre = 8;
    static constexpr int kCellCount = 9;

    GateLock();

    // Whether that cell of the ring holds the symbol that the goal has there. The centre never does.
    bool IsInPlace(int cell) const;
    bool IsSolved() const;
    void Solve();
    // Half of all arrangements can never reach the goal.
    bool CanBeSolved() const;
};
