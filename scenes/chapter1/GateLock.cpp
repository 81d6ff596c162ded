#include "scenes/chapter1/GateLock.h"

#include <algorithm>

namespace {

constexpr int kStart[] = {7, 1, 8, 2, 5, 4, 3, 6, GateLock::kEmpty};
constexpr int kGoal[] = {8, 5, 4, 1, 2, 3, 6, 7, GateLock::kEmpty};

bool IsCorner(int cell)
{
    return cell < GateLock::kRingLength && cell % 2 == 0;
}

bool IsBeside(int from, int to)
{
    if (from == GateLock::kCentre || to == GateLock::kCentre)
        return from != to && !IsCorner(from) && !IsCorner(to);
    return (from + 1) % GateLock::kRingLength == to || (to + 1) % GateLock::kRingLength == from;
}

// A move swaps two tokens and takes the gap to a cell of the other colour, if the grid is coloured like a chess board
// (the corners and the centre alike). So the two parities change together.
template <class Tokens>
int Parity(const Tokens& tokens)
{
    int parity = 0;
    for (auto first = std::begin(tokens); first != std::end(tokens); ++first)
        parity += int(std::count_if(first, std::end(tokens), [first](int token) { return token < *first; }));
    const int gap = int(std::ranges::find(tokens, GateLock::kEmpty) - std::begin(tokens));
    return (parity + (IsCorner(gap) || gap == GateLock::kCentre ? 0 : 1)) % 2;
}

} // namespace

GateLock::GateLock()
    : TokenBoard({std::begin(kStart), std::end(kStart)}, IsBeside)
{
}

bool GateLock::IsInPlace(int cell) const
{
    return cell >= 0 && cell < kRingLength && At(cell) == kGoal[cell];
}

bool GateLock::IsSolved() const
{
    return std::ranges::equal(GetTokens(), kGoal);
}

void GateLock::Solve()
{
    Arrange({std::begin(kGoal), std::end(kGoal)});
}

bool GateLock::CanBeSolved() const
{
    return Parity(GetTokens()) == Parity(kGoal);
}
