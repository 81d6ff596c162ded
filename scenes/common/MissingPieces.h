// The pieces that a puzzle lacks until the player brings them. Each is an item and the scene's flag for its place;
// where several items fit one place, list every pair.
#pragma once

#include "scenes/common/Items.h"

#include <vector>

class TMissingPieces {
public:
    struct Piece {
        std::string_view item;
        bool& isSet;
    };

    TMissingPieces(std::initializer_list<Piece> pieces)
        : m_vPieces(pieces)
    {
    }

    bool AreAllSet() const;
    // Whether the inventory has one that is still missing.
    bool CanSetOne() const;
    // Uses the held item up on the first free place that it fits, and gives the index of that pair.
    std::optional<size_t> SetHeld(Match match = Match::Exact);

private:
    std::vector<Piece> m_vPieces;
};
