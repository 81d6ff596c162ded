// Hears what happens to a ListWidget. Lines count from 0; -1 is none.
#pragma once

namespace Fw {

class ListListener {
public:
    virtual ~ListListener() = default;

    virtual void ListClicked(int /*id*/, int /*line*/, int /*clickCount*/) {}
    // The list has left its manager.
    virtual void ListClosed(int /*id*/) {}
    virtual void ListHiliteChanged(int /*id*/, int /*oldLine*/, int /*newLine*/) {}
};

} // namespace Fw
