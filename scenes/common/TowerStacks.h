// The rule of the towers on three shafts: pieces of different sizes, of which one at a time is moved from the top of a
// shaft onto an empty shaft or onto a larger piece. Pieces are numbered from 1; whether 1 is the largest or the
// smallest is each puzzle's own, and so is where its tower starts and where it must go.
#pragma once

#include <array>
#include <optional>
#include <vector>

class TowerStacks {
public:
    static constexpr int kShaftCount = 3;

    using Stack = std::vector<int>; // bottom first
    using Stacks = std::array<Stack, kShaftCount>;

    enum class Largest {
        First, // piece 1 is the largest
        Last,  // piece 1 is the smallest
    };

    struct Pieces {
        int count;
        Largest largest;
    };

    // All pieces on that shaft, the largest at the bottom.
    static TowerStacks Tower(Pieces pieces, int shaft);
    // Stacks read from a saved game may be anything. Only every piece once, each on a larger one, is a board.
    static std::optional<TowerStacks> FromStacks(Pieces pieces, const Stacks& stacks);

    const Stacks& GetStacks() const { return m_Stacks; }
    // Shafts count from 0.
    std::optional<int> ShaftOf(int piece) const;
    std::optional<int> TopOf(int shaft) const;
    bool IsOnTop(int piece) const;
    bool IsLarger(int piece, int than) const;
    // Onto an empty shaft or a larger piece, and so never back onto the piece's own shaft.
    bool CanPlace(int piece, int shaft) const;
    // False, and nothing moves, unless the piece is on top and may be placed there.
    bool Move(int piece, int shaft);
    // Every piece stands there.
    bool IsWhole(int shaft) const;

private:
    TowerStacks(Pieces pieces, Stacks stacks)
        : m_Pieces(pieces)
        , m_Stacks(std::move(stacks))
    {
    }

    Pieces m_Pieces;
    Stacks m_Stacks;
};
