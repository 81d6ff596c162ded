#include "engine/cache/hxChangedFiles.h"

#include "framework/base/Strings.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/System.h"

#include <utility>

hxChangedFiles::hxChangedFiles(std::string_view folder)
    : m_Clock(Os::Current().GetClock())
    , m_iLastTick(m_Clock.Ticks())
    , m_pWatcher(Os::Current().GetSystem().WatchDirectory(folder, [this](const std::string& name) { Note(name); }))
{
}

hxChangedFiles::~hxChangedFiles() = default;

void hxChangedFiles::Note(std::string_view name)
{
    m_iLastTick = m_Clock.Ticks();
    const Os::LockGuard guard(m_Lock);
    m_Names.insert(Fw::StringToUpper(name));
}

std::set<std::string> hxChangedFiles::Take()
{
    // Read in this order: a stamp made between the two readings would lie in the future and look ancient.
    const uint32_t last = m_iLastTick;
    const uint32_t now = m_Clock.Ticks();
    if (now - last < kQuietMilliseconds)
        return {};

    m_iLastTick = now;
    const Os::LockGuard guard(m_Lock);
    return std::exchange(m_Names, {});
}
