// What the mouse's button messages mean to the widget tree.
#pragma once

#include "framework/widgets/MouseClick.h"
#include "platform/Message.h"

#include <optional>

namespace Fw {

struct ButtonChange {
    bool down;
    int clickCode;
};

constexpr std::optional<ButtonChange> ButtonChangeOf(Os::MessageId id)
{
    switch (id) {
    case Os::MessageId::LeftDown: return ButtonChange{true, ClickCode::kLeft};
    case Os::MessageId::LeftDoubleClick: return ButtonChange{true, ClickCode::kLeftDouble};
    case Os::MessageId::LeftUp: return ButtonChange{false, ClickCode::kLeft};
    case Os::MessageId::RightDown: return ButtonChange{true, ClickCode::kRight};
    case Os::MessageId::RightDoubleClick: return ButtonChange{true, ClickCode::kRightDouble};
    case Os::MessageId::RightUp: return ButtonChange{false, ClickCode::kRight};
    case Os::MessageId::MiddleDown: return ButtonChange{true, ClickCode::kMiddle};
    case Os::MessageId::MiddleUp: return ButtonChange{false, ClickCode::kMiddle};
    default: return std::nullopt;
    }
}

} // namespace Fw
