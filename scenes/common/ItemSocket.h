// A target that takes several things, each once and in any order: the skulls of an altar, the missing pipes of a
// fountain. Things go by their exact names, since one item's name may well contain another's. Placing the last one
// sets off the socket's step.
//
//     if (m_Skulls.PlaceHeld())
//         return Refresh();
//     RemarkIfEmptyHanded(...);
#pragma once

#include "engine/ThxFunctor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TItemSocket {
public:
    // The name of one thing. Two bare names inside one pair of braces, {"a", "b"} with nothing after it, would read
    // as the first and the end character of a single name and build garbage from two unrelated pointers; that form
    // does not compile. List the names directly ({a, b}) or give the step after them ({{a, b}, step}).
    struct Name {
        constexpr Name(const char* name)
            : text(name)
        {
        }
        constexpr Name(std::string_view name)
            : text(name)
        {
        }
        Name(const char* first, const char* last) = delete;

        std::string_view text;
    };

    // `onFull` runs once, when the last thing is placed in play; reading a saved game never runs it.
    TItemSocket(std::initializer_list<Name> things, hxAction onFull = {});

    // The inventory item on the cursor, if it is one of these and still missing, leaves the inventory and is placed.
    // Anything else changes nothing, and the cursor gives it back.
    bool PlaceHeld();
    // A thing that is not an inventory item, such as a piece of the scene that the player carried here.
    void Place(std::string_view thing);

    bool IsPlaced(std::string_view thing) const;
    bool IsPlaced(size_t index) const { return m_vSlots.at(index).placed; }
    bool IsFull() const;
    bool IsEmpty() const;
    // The first missing inventory item that the player has: what hints and the search for work ask after.
    std::optional<std::string_view> FindPlaceable() const;
    bool CanPlace() const { return FindPlaceable().has_value(); }

    size_t GetSize() const { return m_vSlots.size(); }
    // For ListSaved, in the order of construction.
    bool& PlacedFlag(size_t index) { return m_vSlots.at(index).placed; }

private:
    struct Slot {
        std::string thing;
        bool placed = false;
    };

    void MarkPlaced(Slot& slot);

    std::vector<Slot> m_vSlots;
    hxAction m_OnFull;
};
