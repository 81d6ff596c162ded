// Hears the value of a Slider: on every change during a drag, and twice on every release.
#pragma once

namespace Fw {

class SliderListener {
public:
    virtual ~SliderListener() = default;

    virtual void SliderVal(int /*id*/, double /*value*/) {}
};

} // namespace Fw
