// The button of a Dialog: a ButtonWidget with a white label that re-applies the cursor.
#pragma once

#include "framework/widgets/ButtonWidget.h"

namespace Fw {

class DialogButton : public ButtonWidget {
public:
    DialogButton(int id, ButtonListener* listener);
};

} // namespace Fw
