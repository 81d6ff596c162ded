// The widgets that have asked, while being drawn, to draw once more above their neighbours.
#pragma once

#include <limits>
#include <map>

namespace Fw {

class Graphics;
class Widget;

class DeferredOverlays {
public:
    static constexpr int kAll = std::numeric_limits<int>::max();

    void Add(Widget& widget, int priority);
    void Remove(const Widget& widget);
    void Clear() { m_Queue.clear(); }

    // Draws those below `maxPriority`: the lowest first, and equals in the order in which they asked.
    void Flush(const Graphics& screen, int maxPriority);

private:
    std::multimap<int, Widget*> m_Queue;
};

} // namespace Fw
