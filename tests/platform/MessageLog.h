// A window procedure that only takes notes.
#pragma once

#include "platform/Window.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace Testing {

// Part of a message, in a form to compare. All three fields count, so Note{Paint} matches only a
// message with value 0 at 0, 0.
struct Note {
    Os::MessageId id;
    int value = 0;
    Os::Point position = {};

    bool operator==(const Note&) const = default;

    // GoogleTest prints notes with this when a comparison fails. The id appears in hexadecimal.
    friend std::ostream& operator<<(std::ostream& out, const Note& note)
    {
        return out << "0x" << std::hex << static_cast<int>(note.id) << std::dec << '(' << note.value << " at "
                   << note.position.x << ',' << note.position.y << ')';
    }
};

using Notes = std::vector<Note>;

struct MessageLog final : Os::WindowListener {
    Notes notes;
    // What every message is answered with. A test sets it to Done to keep the default handling
    // from following.
    Os::Handling answer = Os::Handling::Default;

    Os::Handling OnMessage(Os::Window&, const Os::Message& message) override
    {
        notes.push_back({message.id, message.value, message.position});
        return answer;
    }

    // The notes on a range of messages.
    Notes Only(Os::MessageId first, Os::MessageId last) const
    {
        // Both ends of the range are included, and the notes stay in order of arrival.
        Notes some = notes;
        std::erase_if(some, [&](const Note& note) { return note.id < first || note.id > last; });
        return some;
    }

    Notes Only(Os::MessageId id) const { return Only(id, id); }
};

} // namespace Testing
