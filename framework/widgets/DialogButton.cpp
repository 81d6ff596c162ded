#include "framework/widgets/DialogButton.h"

namespace Fw {

DialogButton::DialogButton(int id, ButtonListener* listener)
    : ButtonWidget(id, listener)
{
    m_bFinger = true;
    SetColor(kLabelColor, Color::White);
    SetColor(kLabelOverColor, Color::White);
}

} // namespace Fw
