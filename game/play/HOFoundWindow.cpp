/*
 * Shows a reward and runs the closing action at most once for each showing. Show sets m_bShown,
 * and OnOk clears it before anything else, so a call from within the action does nothing. The
 * button goes through CloseAndSave, which saves after the action, so that what the action gives is
 * there to be saved.
 */
#include "game/play/HOFoundWindow.h"

#include "game/Game.h"
#include "game/menu/Menu.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/stage/Stage.h"

namespace {

constexpr TLayoutRef kLayout{"screen\\SceneryObjectsFound\\layout.xml"};

} // namespace

THOFoundWindow::THOFoundWindow()
{
    m_Callbacks.Add("SOF_OK", {this, &THOFoundWindow::CloseAndSave});
}

void THOFoundWindow::Reset()
{
    m_bShown = false;
    m_OnClose = {};
}

void THOFoundWindow::Show(std::initializer_list<Entry> entries, hxAction onClose)
{
    m_OnClose = std::move(onClose);
    m_bShown = true;
    kLayout.LoadOverlay();

    const TWidgetRef picture = Widget("sof_item1").Show(entries.size() > 0);
    // Without an entry the picture is hidden and the text left alone, but the window still waits
    // to be closed.
    if (entries.size() == 0)
        return;
    const Entry& entry = *entries.begin();
    if (const TWidgetRef item = Widget(entry.inventoryWidget))
        picture.SetImage(item.GetText("Image"));
    Widget("sof_item_text").SetText(entry.displayName);
}

void THOFoundWindow::OnOk()
{
    if (!std::exchange(m_bShown, false))
        return;
    kLayout.Unload();
    m_OnClose.RunOnce();
    GetInventory().HudIn();
}

void THOFoundWindow::CloseAndSave()
{
    if (!m_bShown)
        return;
    OnOk();
    GetMenu().SaveProfile();
}
