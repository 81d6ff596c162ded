/*
 * Wires the actions of the pause menu: exit goes through a closing button, so `onExit` runs after
 * the menu is gone, and options borrows the main menu's dialog, without an action for its closing.
 */
#include "game/play/FastMenu.h"

#include "game/Game.h"
#include "game/menu/Menu.h"

TFastMenu::TFastMenu(hxAction onExit)
    : TOverlayDialog(TLayoutRef("screen\\FastMenu\\layout.xml"))
    , m_Credits(TLayoutRef("screen\\Credits\\layout.xml"), "CreditsClose")
{
    AddClosingButton("FastMenuResume");
    AddClosingButton("FastMenuExit", std::move(onExit));
    // These two open over the menu, so the game stays paused.
    m_Callbacks.Add("FastMenuOptions", [] {
        PlaySound(Sound::MenuClick);
        GetMenu().GetOptionsDialog().Show();
    });
    m_Callbacks.Add("FastMenuCredits", [this] {
        PlaySound(Sound::MenuClick);
        m_Credits.Open();
    });
}
