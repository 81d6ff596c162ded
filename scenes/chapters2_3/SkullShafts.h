// The skull puzzle of the library's shafts: five skulls, numbered 1 (the smallest) to 5, stand on three shafts, and one
// is moved at a time from the top of a shaft to another, never onto a smaller one, until all five stand on the last.
#pragma once

#include "scenes/common/TowerStacks.h"

class SkullShafts {
public:
    static constexpr int kShaftCount = TowerStacks::kShaftCount;
    static constexpr int kSkullCount = 5;

    using Stack = TowerStacks::Stack;
    using Stacks = TowerStacks::Stacks;

    // All five on the first shaft, the largest at the bottom.
    static SkullShafts AtStart();
    // All five on the last.
    static SkullShafts Solved();
    // Stacks read from a saved game may be anything. Only five different skulls, each on a larger one, are a board.
    static std::optional<SkullShafts> FromStacks(const Stacks& stacks);

    const Stacks& GetStacks() const { return m_Tower.GetStacks(); }
    // Shafts count from 0.
    std::optional<int> ShaftOf(int skull) const { return m_Tower.ShaftOf(skull); }
    std::optional<int> TopOf(int shaft) const { return m_Tower.TopOf(shaft); }
    bool IsOnTop(int skull) const { return m_Tower.IsOnTop(skull); }
    // A skull may go back onto its own shaft, which changes nothing.
    bool CanPlace(int skull, int shaft) const;
    // False, and nothing moves, unless the skull is on top and may be placed there.
    bool Move(int skull, int shaft);
    bool IsSolved() const { return m_Tower.IsWhole(kShaftCount - 1); }

private:
    static constexpr TowerStacks::Pieces kSkulls{kSkullCount, TowerStacks::Largest::Last};

    explicit SkullShafts(TowerStacks tower)
        : m_Tower(std::move(tower))
    {
    }

    TowerStacks m_Tower;
};
