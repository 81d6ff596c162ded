/*
 * Answers from the flags and the inventory what a puzzle still lacks, and fills at most one place
 * per call from the held item.
 */
#include "scenes/common/MissingPieces.h"

#include <algorithm>

bool TMissingPieces::AreAllSet() const
{
    // An empty list counts as complete.
    return std::ranges::all_of(m_vPieces, [](const Piece& piece) { return piece.isSet; });
}

bool TMissingPieces::CanSetOne() const
{
    return std::ranges::any_of(m_vPieces, [](const Piece& piece) { return !piece.isSet && Has(piece.item); });
}

std::optional<size_t> TMissingPieces::SetHeld(Match match)
{
    for (size_t index = 0; index < m_vPieces.size(); ++index) {
        const Piece& piece = m_vPieces[index];
        if (!piece.isSet && UseUp(piece.item, match)) {
            // The piece is const, but its flag is a reference, so this sets the scene's own bool.
            piece.isSet = true;
            return index;
        }
    }
    return std::nullopt;
}
