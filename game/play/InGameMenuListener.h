// Hears that the player chose to leave the game for the main menu.
#pragma once

class TInGameMenuListener {
public:
    virtual ~TInGameMenuListener() = default;

    virtual void OnExitToMainMenu() = 0;
};
