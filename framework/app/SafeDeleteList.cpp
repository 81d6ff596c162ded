#include "framework/app/SafeDeleteList.h"

#include "framework/widgets/Widget.h"

#include <utility>

namespace Fw {

SafeDeleteList::SafeDeleteList() = default;
SafeDeleteList::~SafeDeleteList() = default;

void SafeDeleteList::Add(std::unique_ptr<Widget> widget, int loopDepth)
{
    if (widget)
        m_vEntries.push_back({std::move(widget), loopDepth});
}

void SafeDeleteList::Process(int loopDepth)
{
    // By index, because a destructor may hand over further widgets.
    for (size_t i = 0; i < m_vEntries.size(); ++i) {
        Entry& entry = m_vEntries[i];
        if (entry.widget && loopDepth <= entry.loopDepth && !entry.widget->IsInUse())
            std::exchange(entry.widget, nullptr).reset(); // taken out first: the entry may move meanwhile
    }
    std::erase_if(m_vEntries, [](const Entry& entry) { return !entry.widget; });
}

} // namespace Fw
