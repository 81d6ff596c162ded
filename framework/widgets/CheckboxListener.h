// Hears every toggle of a Checkbox.
#pragma once

namespace Fw {

class CheckboxListener {
public:
    virtual ~CheckboxListener() = default;

    virtual void CheckboxChecked(int /*id*/, bool /*checked*/) {}
};

} // namespace Fw
