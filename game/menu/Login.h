// The choice of the player: a name is typed or picked from the list, and a new name makes a new player.
#pragma once

#include "framework/widgets/EditListener.h"
#include "game/menu/OverlayDialog.h"

class TLoginDialog : public TOverlayDialog, private Fw::EditListener {
public:
    TLoginDialog();

    // Without a player it cannot be cancelled.
    void Show(hxAction onChosen);

private:
    void OnSelect();
    void OnOk();
    void EditWidgetText(int, const std::string&) override { OnOk(); }

    hxAction m_OnChosen;
};
