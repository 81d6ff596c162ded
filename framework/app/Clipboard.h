// The desktop's clipboard, in the single-byte characters that widgets hold.
#pragma once

#include "framework/base/CodePages.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace Fw {

inline std::string ReadClipboard()
{
    return hxWideToAnsi(hxUtf8ToWide(Os::Current().GetDesktop().GetClipboardText()));
}

inline void WriteClipboard(std::string_view text)
{
    Os::Current().GetDesktop().SetClipboardText(hxWideToUtf8(hxAnsiToWide(text)));
}

} // namespace Fw
