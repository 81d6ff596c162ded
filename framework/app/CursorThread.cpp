#include "framework/app/CursorThread.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/graphics/DDInterface.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace Fw {
namespace {

constexpr int kPollInterval = 10;
constexpr int kLateness = 5; // beyond one refresh period

} // namespace

CursorThread::CursorThread(AppBase& app)
    : m_App(app)
{
}

void CursorThread::Start()
{
    if (m_pThread)
        return;
    Os::Threads& threads = Os::Current().GetThreads();
    threads.SetPriority(Os::ThreadPriority::AboveNormal);
    m_pThread = threads.Start("cursor", [this] { CursorThreadProc(); });
}

void CursorThread::Stop()
{
    m_bStop = true;
    m_pThread.reset();
}

void CursorThread::CursorThreadProc()
{
    Os::Current().GetThreads().SetPriority(Os::ThreadPriority::AboveNormal);
    while (!m_bStop) {
        if (m_App.Parts().presenter.HasDrawn())
            FollowPointer();
        Sleep(kPollInterval);
    }
}

void CursorThread::FollowPointer()
{
    const AppParts& parts = m_App.Parts();
    const Os::Point live = Os::Current().GetDesktop().PointerPosition();
    const TPoint pointer = parts.player.IsPlaying() ? parts.player.GetMouse() : TPoint{live.x, live.y};

    DDInterface& display = *m_App.GetDisplay();
    if (pointer == display.GetDrawnCursorPos())
        return;
    if (TicksBetween(parts.presenter.GetNextDrawTick(), Ticks()) > display.GetRefreshPeriod() + kLateness)
        display.SetCursorPos(pointer.x, pointer.y);
    else
        display.SetCursorPosForNextFrame(pointer);
}

} // namespace Fw
