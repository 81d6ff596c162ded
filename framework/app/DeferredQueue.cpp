/*
 * Keeps window messages in order of arrival and drops redundant ones on entry, so that Pop hands
 * out the oldest survivor. Push does not ask IsDeferred; choosing what belongs here is the
 * caller's part.
 */
#include "framework/app/DeferredQueue.h"

#include <algorithm>

namespace Fw {
namespace {

using Id = Os::MessageId;

bool IsDisplayChange(const Os::Message& message)
{
    return message.id == Id::SystemColorChange || message.id == Id::DisplayChange;
}

} // namespace

bool DeferredQueue::IsDeferred(Id id)
{
    static constexpr Id kOthers[] = {Id::Move,      Id::Size,          Id::Close,       Id::SystemColorChange,
                                     Id::KeyDown,   Id::SystemKeyDown, Id::ActivateApp, Id::DisplayChange,
                                     Id::KeyUp,     Id::SystemKeyUp,   Id::Char,        Id::Timer,
                                     Id::MouseWheel};
    // Any id between MouseMove and MiddleUp passes, so the order of that enumeration matters here.
    return (id >= Id::MouseMove && id <= Id::MiddleUp) || std::ranges::count(kOthers, id) > 0;
}

void DeferredQueue::Push(const Os::Message& message)
{
    // Only the last message counts for a timer: Timer, KeyDown, Timer keeps both timers.
    if (EndsWith(Id::Close) || (message.id == Id::Timer && EndsWith(Id::Timer)))
        return;
    if (IsDisplayChange(message) && std::ranges::any_of(m_Messages, IsDisplayChange))
        return;
    m_Messages.push_back(message);
}

std::optional<Os::Message> DeferredQueue::Pop()
{
    if (IsEmpty())
        return std::nullopt;
    const Os::Message message = m_Messages.front();
    m_Messages.pop_front();
    return message;
}

} // namespace Fw
