// The rules of the wolf lock: four arms of five chips meet at a centre cell, and opposite arms must trade their chips.
// The tokens are the colours, 1 to 4.
#pragma once

#include "scenes/common/TokenBoard.h"

#include <string_view>

class WolfLock : public TokenBoard {
public:
    WolfLock();

    // A cell is named like its widget.
    static std::string_view NameOf(int cell);
    // kNowhere for any other name.
    static int FindNode(std::string_view name);

    bool IsSolved() const;
    void Solve();
};
