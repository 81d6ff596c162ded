/*
 * Passes one message along a fixed chain of receivers, and answers 0 while no engine is running.
 */
#include "engine/hxMessage.h"

#include "engine/animation/AnimationManager.h"
#include "engine/layout/hxLayoutManager.h"

int hxSendMessage(const hxMessage* message, int flags, const char* name)
{
    if (!gHxLayoutManager)
        return 0;

    gHxLayoutManager->ExecuteEditorCommand(*message);
    if (const hxMessageHandler hook = gHxLayoutManager->EditorHook()) {
        if (const int answer = hook(message, flags, name))
            return answer;
    }
    // Needs no null test: the animation manager is built before the layout manager and destroyed
    // after it.
    if (const int answer = gAnimationManager->OnMessage(*message))
        return answer;
    return gHxLayoutManager->SendToWidgets(*message, flags, name);
}
