// A dialog made of one layout over the current screen. The layout needs a widget that covers the screen and takes the
// clicks. A clearing of the screen closes it.
#pragma once

#include "engine/hxCallbackScope.h"
#include "game/stage/LayoutRef.h"

class TOverlayDialog {
public:
    bool IsOpen() const { return m_Layout.IsLoaded(); }
    void Close() const { m_Layout.Unload(); }

protected:
    explicit TOverlayDialog(TLayoutRef layout)
        : m_Layout(layout)
    {
    }
    ~TOverlayDialog() = default;

    // Afresh, if it is open already.
    bool Open() const;
    // An action of the layout that clicks, closes the dialog and then runs `action`.
    void AddClosingButton(std::string_view name, hxAction action = {});

    hxCallbackScope m_Callbacks;

private:
    TLayoutRef m_Layout;
};
