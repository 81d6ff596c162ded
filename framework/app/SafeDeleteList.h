// Widgets that wait to be deleted until the main loop is no deeper than it was when they were handed over, so that
// none of their own calls can still be on the stack.
#pragma once

#include <memory>
#include <vector>

namespace Fw {

class Widget;

class SafeDeleteList {
public:
    SafeDeleteList();
    ~SafeDeleteList();

    void Add(std::unique_ptr<Widget> widget, int loopDepth);
    void Process(int loopDepth);

private:
    struct Entry {
        std::unique_ptr<Widget> widget;
        int loopDepth;
    };

    std::vector<Entry> m_vEntries;
};

} // namespace Fw
