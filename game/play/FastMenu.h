// The menu that pauses a scene: resume, options, credits and exit.
#pragma once

#include "game/play/Popup.h"

class TFastMenu final : public TOverlayDialog {
public:
    explicit TFastMenu(hxAction onExit);

    using TOverlayDialog::Open;

private:
    TPopup m_Credits;
};
