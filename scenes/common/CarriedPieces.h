// Pieces of a scene that the player carries on the cursor, one at a time, and drops where the scene wants them:
// pointers, skulls, fragments. The piece that is carried is known by the name of the cursor's widget, which the saved
// game keeps, so a drop after loading still knows its piece. Only the scene's own widgets of the family count: an
// inventory item with a like name is no piece, and goes back to the bar by the cursor's rule.
//
//     const TCarriedPieces m_Pointers{"red", 1, 4};
//
//     if (const auto pointer = m_Pointers.NumberOf(NameOf(target)); pointer && IsEmptyHanded())
//         return m_Pointers.PickUp(*pointer);
//     if (const auto pointer = m_Pointers.Held())
//         m_Places[*pointer] = m_Pointers.Drop();
#pragma once

#include "framework/base/Maths.h"
#include "game/Cursor.h"

#include <optional>
#include <string>
#include <string_view>

class TCarriedPieces {
public:
    // The widgets are the prefix followed by a number from `first` to `last`.
    TCarriedPieces(std::string_view prefix, int first, int last);

    std::string Name(int number) const;
    // 3 for "red3"; nothing for "red03", "red3a", a number out of range or another name.
    std::optional<int> NumberOf(std::string_view widget) const;
    // The piece on the cursor, if it holds one of the family.
    std::optional<int> Held() const;

    // With Carry::ScenePiece a press that the scene does not use flies the piece back to where it was taken; with
    // Carry::Forever it stays on the cursor until the scene drops it.
    void PickUp(int number, Carry carry = Carry::ScenePiece) const;
    // The held piece leaves the cursor and stands where it was taken until the scene places it. Gives the point of the
    // drop in game coordinates.
    static hxVec2 Drop();

private:
    std::string m_strPrefix;
    int m_iFirst;
    int m_iLast;
};
