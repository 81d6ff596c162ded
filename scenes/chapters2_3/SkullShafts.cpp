/*
 * Wraps a TowerStacks and hands it the building of boards and the moves, always with the same set
 * of pieces, while putting a skull back on its own shaft is answered here.
 */
#include "scenes/chapters2_3/SkullShafts.h"

SkullShafts SkullShafts::AtStart()
{
    return SkullShafts(TowerStacks::Tower(kSkulls, 0));
}

SkullShafts SkullShafts::Solved()
{
    return SkullShafts(TowerStacks::Tower(kSkulls, kShaftCount - 1));
}

std::optional<SkullShafts> SkullShafts::FromStacks(const Stacks& stacks)
{
    if (std::optional<TowerStacks> tower = TowerStacks::FromStacks(kSkulls, stacks))
        return SkullShafts(std::move(*tower));
    return std::nullopt;
}

bool SkullShafts::CanPlace(int skull, int shaft) const
{
    return (TopOf(shaft) && TopOf(shaft) == skull) || m_Tower.CanPlace(skull, shaft);
}

bool SkullShafts::Move(int skull, int shaft)
{
    if (!IsOnTop(skull) || !CanPlace(skull, shaft))
        return false;
    // When the skull already stands on this shaft, the first test ends the expression and the
    // tower is left untouched.
    return ShaftOf(skull) == shaft || m_Tower.Move(skull, shaft);
}
