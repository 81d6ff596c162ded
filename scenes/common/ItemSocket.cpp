/*
 * Keeps a placed flag for each expected thing and runs the step when the last flag is set.
 * PlaceHeld and Place both skip slots that are already filled and go through MarkPlaced, so a
 * repeated thing cannot run the step again.
 */
#include "scenes/common/ItemSocket.h"

#include "scenes/common/Items.h"

#include <algorithm>

TItemSocket::TItemSocket(std::initializer_list<Name> things, hxAction onFull)
    : m_OnFull(std::move(onFull))
{
    for (const Name thing : things)
        m_vSlots.push_back({std::string(thing.text)});
}

bool TItemSocket::PlaceHeld()
{
    const auto slot = std::ranges::find_if(m_vSlots, [](const Slot& slot) { return !slot.placed && Holds(slot.thing); });
    // UseUp can still refuse a thing that is on the cursor but no longer in the inventory; its
    // slot then stays open.
    if (slot == m_vSlots.end() || !UseUp(slot->thing))
        return false;
    MarkPlaced(*slot);
    return true;
}

void TItemSocket::Place(std::string_view thing)
{
    const auto slot = std::ranges::find(m_vSlots, thing, &Slot::thing);
    if (slot != m_vSlots.end() && !slot->placed)
        MarkPlaced(*slot);
}

void TItemSocket::MarkPlaced(Slot& slot)
{
    slot.placed = true;
    if (IsFull())
        m_OnFull.Run();
}

bool TItemSocket::IsPlaced(std::string_view thing) const
{
    const auto slot = std::ranges::find(m_vSlots, thing, &Slot::thing);
    return slot != m_vSlots.end() && slot->placed;
}

bool TItemSocket::IsFull() const
{
    // A socket made with no things counts as full and as empty at once.
    return std::ranges::all_of(m_vSlots, &Slot::placed);
}

bool TItemSocket::IsEmpty() const
{
    return std::ranges::none_of(m_vSlots, &Slot::placed);
}

std::optional<std::string_view> TItemSocket::FindPlaceable() const
{
    for (const Slot& slot : m_vSlots) {
        if (!slot.placed && Has(slot.thing))
            return slot.thing;
    }
    return std::nullopt;
}
