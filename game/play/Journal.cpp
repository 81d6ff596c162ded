/*
 * Spreads the received tasks over pages and shows two pages at a time. The pagination is not
 * stored: ShowSpread works it out again from the application's tasks at each call, so the spread's
 * number is the only state. Show and Turn may ask for a spread out of range and rely on ShowSpread
 * to clamp it. The first scene is told when the journal opens and when its button closes it.
 */
#include "game/play/Journal.h"

#include "engine/hxWidget.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/stage/Stage.h"

#include <algorithm>

namespace {

constexpr TLayoutRef kLayout{"screen\\journal\\layout.xml"};
constexpr int kPagesPerSpread = 2;

struct Entry {
    TWidgetRef widget;
    int spread = 0;
    hxVec2 position;
};

TWidgetRef PageArea(int page)
{
    // Pages 0 and 1 use areas 1 and 2, and page 2 uses area 1 again.
    return Widget("journal_page", page % kPagesPerSpread + 1);
}

// A task that does not fit below the one before it begins a new page.
std::vector<Entry> Paginate(const std::vector<std::string>& tasks)
{
    std::vector<Entry> entries;
    int page = 0;
    float filled = 0;
    for (const std::string& task : tasks) {
        const TWidgetRef widget = task.starts_with("task_") ? Widget(task) : nullptr;
        if (!widget)
            continue;
        const float height = widget.GetFloat("Height");
        // On a page 400 high, tasks of 150 and 200 fill 350, so one of 100 goes to the next page.
        // The test for a filled page lets a task taller than a page stay on the current one
        // instead of leaving that blank.
        if (filled > 0 && filled + height > PageArea(page).GetFloat("Height")) {
            ++page;
            filled = 0;
        }
        entries.push_back({widget, page / kPagesPerSpread, PageArea(page).GetPosition() + hxVec2{0, filled}});
        filled += height;
    }
    return entries;
}

// The tutorial runs in the first scene, and goes on by these.
void TellFirstScene(void (TGameScreen::*notification)())
{
    if (TGameScreen* scene = GetApp().GetScene(GameState::Screen_1_1))
        (scene->*notification)();
}

} // namespace

TJournal::TJournal()
    : TOverlayDialog(kLayout)
{
    AddClosingButton("OnMenuBookButtonCloseClick", [] { TellFirstScene(&TGameScreen::OnJournalClosed); });
    m_Callbacks.Add("OnMenuBookButtonEnter", [] { GetGameCursor().SetKind(CursorKind::Hand); });
    m_Callbacks.Add("OnMenuBookButtonExit", [] { GetGameCursor().SetKind(CursorKind::Arrow); });
    m_Callbacks.Add("JOURNAL_LEFT", [this] { Turn(-1); });
    m_Callbacks.Add("JOURNAL_RIGHT", [this] { Turn(+1); });
}

void TJournal::Show()
{
    if (!Open())
        return;
    // A page is begun only for a task, so there are never more spreads than tasks, and the clamp
    // turns this count into the last spread.
    ShowSpread(int(GetApp().GetTasks().size()));
    TellFirstScene(&TGameScreen::OnJournalOpened);
}

void TJournal::Turn(int spreads)
{
    PlaySound(Sound::MenuClick);
    ShowSpread(m_iSpread + spreads);
}

void TJournal::ShowSpread(int spread)
{
    const std::vector<Entry> entries = Paginate(GetApp().GetTasks());
    const int lastSpread = entries.empty() ? 0 : entries.back().spread;
    m_iSpread = std::clamp(spread, 0, lastSpread);

    // The entries cover only the received tasks, so all task widgets are hidden first.
    for (hxWidget* widget : kLayout.GetWidgets()) {
        if (widget->GetName().starts_with("task_"))
            widget->Hide();
    }
    for (const Entry& entry : entries)
        entry.widget.MoveTo(entry.position).Show(entry.spread == m_iSpread);
    Widget("journal_left").Show(m_iSpread > 0);
    Widget("journal_right").Show(m_iSpread < lastSpread);
}
