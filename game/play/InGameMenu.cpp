/*
 * Connects the bar's buttons to the windows they open, and on each update fits the middle of the
 * bar to the current text and objects list. The window buttons share one guarded route, while the
 * journal button's enter and leave callbacks only show or hide its highlight. The text is kept in
 * a member and not only in its widget, so it outlasts a reload of the layout and can be saved.
 * Update does nothing until LoadLayout has run.
 */
#include "game/play/InGameMenu.h"

#include "game/Game.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HintManager.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/play/SavedFields.h"
#include "game/stage/Stage.h"

namespace {

constexpr const char* kElement = "InGameMenu";
constexpr TAnimationRef kHighlightLoop{"screen\\gamemenu3\\highlight_loop.xml"};
constexpr TAnimationRef kJournalNotice{"screen\\gamemenu3\\animations\\book_notice.xml"};
constexpr const char* kBookHighlight = "GAMEMENU_book_highlight";

} // namespace

TInGameMenu::TInGameMenu()
    : m_FastMenu([this] { ExitToMainMenu(); })
    , m_Map(TLayoutRef("screen\\Map\\layout.xml"), "MapClose")
{
    AddWindowButton("OnExitToMenuButtonClick", [this] { m_FastMenu.Open(); });
    AddWindowButton("game_menu_map_click", [this] { m_Map.Open(); });
    AddWindowButton("OnMenuBookButtonClick", [this] { OpenJournal(); });
    m_Callbacks.Add("OnMenuBookButtonRealEnter", [] { Widget(kBookHighlight).Show(); });
    // The button also hears this while the bar is being deleted.
    m_Callbacks.Add("OnMenuBookButtonRealLeave", [] { OptionalWidget(kBookHighlight).Hide(); });
}

// Nothing opens over the found window, so that the player cannot leave without the reward.
void TInGameMenu::AddWindowButton(std::string_view name, hxAction open)
{
    // The found window is checked at the moment of the click, not when the button is registered. A
    // refused click makes no sound either.
    m_Callbacks.Add(name, [open = std::move(open)] {
        if (GetFoundWindow().IsShown())
            return;
        PlaySound(Sound::MenuClick);
        open.Run();
    });
}

void TInGameMenu::ExitToMainMenu() const
{
    // The listener is looked up only when the fast menu calls, so it can be set or cleared at any
    // time after construction. Without one the request is dropped.
    if (m_pListener)
        m_pListener->OnExitToMainMenu();
}

void TInGameMenu::Reset()
{
    m_pListener = nullptr;
    m_strFinalAction.clear();
}

void TInGameMenu::LoadLayout()
{
    kLayout.LoadOverlay();
    Widget("gamemenu_centraltext").SetText("");
    Widget("GAMEMENU_itemname").Hide();
    Widget(kBookHighlight).Hide();
    kHighlightLoop.Loop();
    GetHintManager().ShowChargedState();
}

bool TInGameMenu::IsPanelInUse() const
{
    return !m_strFinalAction.empty() || IsObjectsListShown();
}

void TInGameMenu::Update()
{
    if (!kLayout.IsLoaded())
        return;
    Widget("GameMenuAction").SetText(m_strFinalAction);

    // An open journal suppresses the text's panel but not that of an objects list. With a text
    // set, the journal open and no list, both flags are false and GAMEMENU_coulisse shows; with a
    // list as well, showsPanel stays true.
    const bool showsText = !m_strFinalAction.empty() && !IsJournalOpen();
    const bool showsPanel = showsText || IsObjectsListShown();
    for (const char* name : {"GAMEMENU_coulisse_clear", "GAMEMENU_xxx1", "GAMEMENU_xxx2"})
        Widget(name).Show(showsPanel);
    Widget("GAMEMENU_coulisse").Show(!showsPanel);
    Widget("GAMEMENU_coulisse2").Show(!showsText);
    // A mini-game may want an item that has scrolled out of the row.
    for (const char* name : {"GAMEMENU_LArrow", "GAMEMENU_RArrow"})
        Widget(name).Show(!showsText || GetInventory().CanScroll());
}

void TInGameMenu::PlayJournalNotice()
{
    kJournalNotice.Play();
}

void TInGameMenu::WriteState(TiXmlElement& parent) const
{
    Saved::WriteText(Saved::AddManagerElement(parent, kElement), "m_strFinalAction", m_strFinalAction);
}

void TInGameMenu::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement(kElement);
    // A save without this element leaves the text, the journal and the layout as they are.
    if (!element)
        return;
    m_strFinalAction = Saved::ReadText(*element, "m_strFinalAction");
    m_Journal.Close();
    // LoadLayout blanks and hides parts of the bar, and the restored text reaches its widget with
    // the next Update.
    kLayout.Unload();
    LoadLayout();
}
