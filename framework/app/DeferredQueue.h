// Window messages that wait for the main loop, so that input reaches the widgets only between updates.
#pragma once

#include "platform/Message.h"

#include <deque>
#include <optional>

namespace Fw {

class DeferredQueue {
public:
    static bool IsDeferred(Os::MessageId id);

    // Drops what comes after a close, and a timer or a display change that would only repeat a waiting one.
    void Push(const Os::Message& message);
    std::optional<Os::Message> Pop();

    bool IsEmpty() const { return m_Messages.empty(); }
    bool EndsWith(Os::MessageId id) const { return !IsEmpty() && m_Messages.back().id == id; }

private:
    std::deque<Os::Message> m_Messages;
};

} // namespace Fw
