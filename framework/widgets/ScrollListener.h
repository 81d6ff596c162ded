// Follows the position of a scroll bar.
#pragma once

namespace Fw {

class ScrollListener {
public:
    virtual ~ScrollListener() = default;

    virtual void ScrollPosition(int /*id*/, double /*position*/) {}
};

} // namespace Fw
