// The options: three volumes and three switches, each of which takes effect at once.
#pragma once

#include "game/menu/OverlayDialog.h"
#include "game/profile/PlayerSettings.h"

class TOptionsDialog : public TOverlayDialog {
public:
    TOptionsDialog();

    // Works while the game clock stands still. `onClose` runs when the player closes the dialog.
    void Show(hxAction onClose = {});
    void Update();

private:
    void WriteControls(const PlayerSettings& settings);
    PlayerSettings ReadControls() const;

    PlayerSettings m_Shown;
    hxAction m_OnClose;
};
