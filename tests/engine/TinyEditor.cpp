// The least that a layout editor is: a library that gives one command and answers one message.
#include "engine/hxMessage.h"

extern "C" void StartEditor(void* /*window*/, hxMessageHandler send, hxMessageHandler* hook)
{
    *hook = [](const hxMessage* message, int, const char*) {
        return message->code == hxMessageCode::UpdateTick ? 42 : 0;
    };
    const hxCreateWidgetMessage create{{hxMessageCode::CreateWidget}, "Bitmap", "made by the editor"};
    send(&create, hxSendTo::kEveryone, nullptr);
}
