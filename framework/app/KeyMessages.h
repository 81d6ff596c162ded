// Reading the keyboard's messages. The framework makes no difference between a key and its system variant.
#pragma once

#include "framework/base/CodePages.h"
#include "platform/Message.h"

namespace Fw {

inline bool IsKeyDownMessage(const Os::Message& message)
{
    return message.id == Os::MessageId::KeyDown || message.id == Os::MessageId::SystemKeyDown;
}

inline bool IsKeyUpMessage(const Os::Message& message)
{
    return message.id == Os::MessageId::KeyUp || message.id == Os::MessageId::SystemKeyUp;
}

// Widgets take one byte for a character, so one that the code page lacks cannot be typed.
inline std::optional<char> TypedByte(const Os::Message& message)
{
    return CodePointToAnsi(char32_t(message.value));
}

} // namespace Fw
