// The choice of the difficulty, which begins a new game.
#pragma once

#include "game/Difficulty.h"
#include "game/menu/OverlayDialog.h"

#include <functional>

class TDifficultyDialog : public TOverlayDialog {
public:
    explicit TDifficultyDialog(const std::function<void(Difficulty)>& onChosen);

    void Show() const { Open(); }
};
