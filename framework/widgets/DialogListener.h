// Hears the buttons of a Dialog.
#pragma once

namespace Fw {

class DialogListener {
public:
    virtual ~DialogListener() = default;

    virtual void DialogButtonPress(int /*dialogId*/, int /*buttonId*/) {}
    virtual void DialogButtonDepress(int /*dialogId*/, int /*buttonId*/) {}
};

} // namespace Fw
