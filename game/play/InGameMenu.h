// The bar at the bottom of every scene, and what its buttons open: the fast menu with the credits, the journal and the
// map.
#pragma once

#include "game/play/FastMenu.h"
#include "game/play/InGameMenuListener.h"
#include "game/play/Journal.h"
#include "game/play/Popup.h"

class TiXmlElement;

class TInGameMenu {
public:
    static constexpr TLayoutRef kLayout{"screen\\gamemenu3\\layout.xml"};

    TInGameMenu();

    // As in a new game: no text and no listener.
    void Reset();
    void LoadLayout();
    void Update();
    // May be null.
    void SetListener(TInGameMenuListener* listener) { m_pListener = listener; }

    // The rules of a mini-game or the current goal, shown in the middle of the bar.
    void SetFinalAction(std::string_view text) { m_strFinalAction = text; }
    const std::string& GetFinalAction() const { return m_strFinalAction; }
    // Whether the middle of the bar shows that text or an objects list.
    bool IsPanelInUse() const;

    // The game clock stands still while it is open.
    bool IsFastMenuOpen() const { return m_FastMenu.IsOpen(); }
    // By the fast menu, the journal or the map.
    bool IsCoveringScene() const { return IsFastMenuOpen() || IsJournalOpen() || m_Map.IsOpen(); }
    bool IsJournalOpen() const { return m_Journal.IsOpen(); }
    void OpenJournal() { m_Journal.Show(); }
    // Draws the eye to the journal's button, for a new task.
    static void PlayJournalNotice();

    void WriteState(TiXmlElement& parent) const;
    // Loads the bar afresh, so the objects list must be read after it.
    void ReadState(const TiXmlElement& parent);

private:
    void AddWindowButton(std::string_view name, hxAction open);
    void ExitToMainMenu() const;

    TInGameMenuListener* m_pListener = nullptr;
    std::string m_strFinalAction;
    TFastMenu m_FastMenu;
    TPopup m_Map;
    TJournal m_Journal;
    hxCallbackScope m_Callbacks;
};
