/*
 * Keeps the list of open dialogs in step with the widget manager and the application's modal
 * state. Add enters a dialog in all of them and Kill undoes this, either handing the dialog to
 * delayed deletion or leaving it alive.
 */
#include "framework/app/DialogRegistry.h"

#include "framework/AppBase.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

#include <algorithm>
#include <utility>

namespace Fw {

DialogRegistry::DialogRegistry(AppBase& app)
    : m_App(app)
{
}

DialogRegistry::~DialogRegistry() = default;

void DialogRegistry::Add(int id, std::unique_ptr<Dialog> dialog)
{
    // Find and Kill stop at the first matching entry, so a second one with the same id would stay
    // hidden.
    m_App.KillDialogId(id);

    Dialog& added = *dialog;
    if (added.m_iWidth == 0) {
        const int width = m_App.GetWidth() / 2;
        added.ResizeLayout((m_App.GetWidth() - width) / 2, m_App.GetHeight() / 5, width,
                           added.GetPreferredHeight(width));
    }
    m_vOpen.push_back({id, std::move(dialog)});

    WidgetManager& widgets = m_App.GetWidgetManager();
    widgets.AddWidget(added);
    if (added.IsModal()) {
        widgets.AddBaseModal(added);
        m_App.ModalOpen();
    }
}

bool DialogRegistry::Kill(int id, bool removeWidget, bool deleteWidget)
{
    const auto entry = std::ranges::find(m_vOpen, id, &Entry::id);
    if (entry == m_vOpen.end())
        return false;

    // Released first, so that erasing the entry does not destroy the dialog, which is still used
    // below.
    Dialog& dialog = *entry->dialog.release();
    m_vOpen.erase(entry);
    if (dialog.m_iResult == -1)
        dialog.m_iResult = 0;

    WidgetManager& widgets = m_App.GetWidgetManager();
    if (removeWidget || deleteWidget)
        widgets.RemoveWidget(dialog);
    if (dialog.IsModal()) {
        m_App.ModalClose();
        widgets.RemoveBaseModal(dialog);
    }
    if (deleteWidget)
        m_App.SafeDeleteWidget(std::unique_ptr<Widget>(&dialog));
    return true;
}

void DialogRegistry::DeleteAll()
{
    // The list is empty before the first removal, while the temporary keeps the dialogs alive
    // until the loop ends.
    for (const Entry& entry : std::exchange(m_vOpen, {}))
        m_App.GetWidgetManager().RemoveWidget(*entry.dialog);
}

Dialog* DialogRegistry::Find(int id) const
{
    const auto entry = std::ranges::find(m_vOpen, id, &Entry::id);
    return entry == m_vOpen.end() ? nullptr : entry->dialog.get();
}

} // namespace Fw
