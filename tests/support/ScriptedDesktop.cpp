/*
 * Plays the user and the system for the program's message pump. Actions wait in m_Actions under
 * the virtual time at which they are due, and TakeEvent runs one per call. When nothing is left,
 * PumpMessage gives onIdle a chance to post more, then sleeps so that time can reach the next
 * action.
 */
#include "tests/support/ScriptedDesktop.h"

#include "tests/support/ScriptedSystem.h"
#include "tests/support/VirtualClock.h"

#include <stdexcept>

namespace Testing {

ScriptedDesktop::ScriptedDesktop(VirtualClock& clock, ScriptedSystem& system, std::string runtimeFolder)
    : DesktopBase(clock, std::move(runtimeFolder))
    , m_Clock(clock)
    , m_System(system)
{
}

void ScriptedDesktop::After(uint32_t milliseconds, std::function<void()> action)
{
    // Actions due at the same time run in the order they were added, as a multimap keeps equal
    // keys in that order.
    m_Actions.emplace(m_Clock.Nanoseconds() + milliseconds * Os::Clock::kCountsPerTick, std::move(action));
}

ScriptedWindow& ScriptedDesktop::TopWindow() const
{
    if (Windows().empty())
        throw std::logic_error("No window is open");
    return static_cast<ScriptedWindow&>(*Windows().back());
}

void ScriptedDesktop::LoseFocus()
{
    After(0, [this] { SetActiveWindow(0); });
}

void ScriptedDesktop::GainFocus()
{
    After(0, [this] { TopWindow().Activate(); });
}

void ScriptedDesktop::PumpAll()
{
    while (PumpMessage()) {}
}

std::unique_ptr<Os::Window> ScriptedDesktop::OpenWindow(const Os::WindowOptions& options, Os::WindowListener& listener)
{
    if (!hasDisplay)
        return nullptr;
    ++windowsOpened;
    return std::make_unique<ScriptedWindow>(*this, options, listener);
}

bool ScriptedDesktop::PumpMessage()
{
    if (DesktopBase::PumpMessage())
        return true;
    if (onIdle) {
        onIdle();
        if (HasQueuedMessages())
            return DesktopBase::PumpMessage();
    }
    m_Clock.Sleep(1);
    return false;
}

bool ScriptedDesktop::TakeEvent()
{
    if (m_Actions.empty() || m_Actions.begin()->first > m_Clock.Nanoseconds())
        return false;
    // Taken out before it runs, so the action may itself call After.
    m_Actions.extract(m_Actions.begin()).mapped()();
    return true;
}

void ScriptedDesktop::ShowMessageBox(const Os::MessageBox& box, Os::Window*)
{
    m_System.WriteError(Os::Transcript(box));
    // Recorded before onBox runs, so the callback finds its box in the list.
    boxes.push_back(box);
    if (onBox)
        onBox(box);
}

} // namespace Testing
