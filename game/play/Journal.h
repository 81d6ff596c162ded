// The heroine's diary. Its layout has a widget for every task of the game, named after the task; those that the player
// has received are set one below the other on as many pages as they need.
#pragma once

#include "game/menu/OverlayDialog.h"

class TJournal final : public TOverlayDialog {
public:
    TJournal();

    // Opens at the newest task.
    void Show();

private:
    void Turn(int spreads);
    // Or the nearest that there is.
    void ShowSpread(int spread);

    int m_iSpread = 0; // a left and a right page
};
