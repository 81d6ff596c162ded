// A layout that lies over the scene until its one button closes it, such as the map or the credits.
#pragma once

#include "game/menu/OverlayDialog.h"

class TPopup final : public TOverlayDialog {
public:
    TPopup(TLayoutRef layout, std::string_view closeAction)
        : TOverlayDialog(layout)
    {
        AddClosingButton(closeAction);
    }

    using TOverlayDialog::Open;
};
