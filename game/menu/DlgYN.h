// The yes/no question.
#pragma once

#include "game/menu/OverlayDialog.h"

class TDlgYN : public TOverlayDialog {
public:
    enum class Mode {
        Text = 1,     // asks the text given
        Tutorial = 2, // asks the layout's own question
    };

    TDlgYN();

    // The answer's action runs when the dialog has closed.
    void Show(Mode mode, std::string_view text, hxAction onYes, hxAction onNo = {});
    // Drops the pending actions.
    void Reset();

private:
    void Answer(hxAction& chosen);

    hxAction m_OnYes;
    hxAction m_OnNo;
};
