/*
 * Loads and unloads the one layout of a dialog; a closing button unloads it before its action
 * runs, so the action may open a dialog again.
 */
#include "game/menu/OverlayDialog.h"

#include "game/Cursor.h"
#include "game/Game.h"

bool TOverlayDialog::Open() const
{
    Close();
    GetGameCursor().SetKind(CursorKind::Arrow);
    return m_Layout.LoadOverlay();
}

void TOverlayDialog::AddClosingButton(std::string_view name, hxAction action)
{
    m_Callbacks.Add(name, [this, action = std::move(action)] {
        PlaySound(Sound::MenuClick);
        Close();
        action.Run();
    });
}
