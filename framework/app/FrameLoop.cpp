#include "framework/app/FrameLoop.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/base/Numbers.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

#include <cmath>

namespace Fw {
namespace {

constexpr double kMaxTimeDue = 200; // a longer stall is not caught up
constexpr double kUpdatesBeforeForcedDraw = 10;
constexpr double kLateFrameShare = 0.75; // of a step: a paced loop that is this far behind skips a draw
constexpr double kPacedDrift = 0.2;      // milliseconds forgiven in each paced step, since refresh rates are rounded
constexpr uint32_t kFastForwardDrawInterval = 1000;
constexpr int kMaxLoadingYield = 250;

// Counts a level of nesting for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& depth)
        : m_iDepth(++depth)
    {
    }
    ~Nesting() { --m_iDepth; }

private:
    int& m_iDepth;
};

} // namespace

FrameLoop::FrameLoop(AppBase& app)
    : m_App(app)
{
}

void FrameLoop::SafeDeleteWidget(std::unique_ptr<Widget> widget)
{
    m_SafeDeletes.Add(std::move(widget), m_iDepth);
}

void FrameLoop::SetSyncRefreshRate(int hertz)
{
    if (hertz > 0)
        m_iSyncRefreshRate = hertz;
}

bool FrameLoop::UpdateAppStep(bool* updated)
{
    if (updated)
        *updated = false;
    if (m_App.IsShutdown())
        return false;

    const Nesting nesting(m_iDepth);
    if (m_State == State::Messages || m_State == State::Done) {
        HandleMessages();
    } else if (m_StepMode == StepMode::Holding) {
        Sleep(m_App.Settings().frameTime);
        m_State = State::Done;
    } else if (m_StepMode == StepMode::Requested) {
        m_StepMode = StepMode::Holding;
        m_App.DoUpdateFrames();
        m_App.DoUpdateFramesF(1);
        m_App.Redraw();
    } else {
        const int countBefore = m_iUpdateCount;
        m_App.Process(true);
        if (updated)
            *updated = m_iUpdateCount != countBefore;
    }
    return true;
}

void FrameLoop::HandleMessages()
{
    m_State = State::Messages;
    Os::Desktop& desktop = Os::Current().GetDesktop();
    while (!m_App.IsShutdown() && desktop.PumpMessage()) {}

    AppParts& parts = m_App.Parts();
    parts.player.ProcessDemoPlayback();
    m_State = parts.input.ProcessDeferredMessages() ? State::Messages : State::Update;
}

bool FrameLoop::Process(bool allowSleep)
{
    AppParts& parts = m_App.Parts();
    if (parts.lifecycle.IsShutdownRequested())
        m_App.Shutdown();

    // A fast-forward that cannot go on must still draw, for that is also when the screen saver is seen to have gone.
    if (parts.controls.IsFastForwarding() && (parts.player.IsAtEnd() || parts.idle.IsScreenSaverActive()))
        return EndIdleCycle(true, allowSleep);
    if (FastForward())
        return true;
    if (parts.controls.IsPaused() || m_fMultiplier <= 0)
        return EndIdleCycle(false, allowSleep);

    // Under the display's pacing, time is counted only after a frame has been presented.
    const bool paced = IsPacedByDisplay();
    const uint32_t start = Ticks();
    int slept = 0;
    if (!paced)
        AccumulateElapsedTime();

    if (m_State == State::Update && IsUpdateDue(paced)) {
        if (!RunUpdate(start))
            return EndIdleCycle(true, allowSleep);
    } else if (m_State == State::CatchUp) {
        m_State = State::Done;
        m_iNonDrawCount += CatchUp();
        m_fTimeDue = paced ? std::max(m_fTimeDue - GetStepLength() - kPacedDrift, 0.0) : m_fTimeDue - GetStepLength();
    } else if (!DrawOrSleep(allowSleep, slept)) {
        return false;
    }

    if (!YieldToLoading(start, slept, allowSleep))
        return false;
    ProcessSafeDeleteList();
    return true;
}

// True while there is more of it to come.
bool FrameLoop::FastForward()
{
    PlaybackControls& controls = m_App.Parts().controls;
    while (controls.IsFastForwarding()) {
        controls.BeginFastForward();
        ResetUpdateTiming();
        if (!m_App.DoUpdateFrames()) {
            m_State = State::Done; // a record is due, and is replayed with the messages
            return true;
        }
        CatchUp();

        if (controls.TakeSingleStep() || Ticks() - m_iLastFastForwardDraw >= kFastForwardDrawInterval) {
            m_iLastFastForwardDraw = Ticks();
            m_App.Redraw();
            return true;
        }
    }
    controls.EndFastForward();
    return false;
}

bool FrameLoop::IsUpdateDue(bool paced)
{
    const AppParts& parts = m_App.Parts();
    const int forcedDrawAt = std::max(TruncToInt(std::ceil(kUpdatesBeforeForcedDraw * m_fMultiplier)), 2);
    if (++m_iNonDrawCount >= forcedDrawAt && parts.loader.IsLoaded())
        return false;
    if (paced)
        return !parts.presenter.HasPendingDraw() || m_fTimeDue >= TruncToInt(GetStepLength() * kLateFrameShare);
    return m_fTimeDue >= GetStepLength();
}

bool FrameLoop::RunUpdate(uint32_t start)
{
    AppParts& parts = m_App.Parts();
    if (!parts.player.IsPlaying() && m_fMultiplier == 1)
        m_VSyncTest.CountStep(start, m_App.Settings().frameTime);

    const bool ran = m_App.DoUpdateFrames();
    if (ran)
        m_State = State::CatchUp;
    parts.presenter.RequestDraw();
    return ran;
}

// The rest of a step after its first update. Gives the number of further updates.
int FrameLoop::CatchUp()
{
    const double updatesPerStep = GetUpdatesPerStep();
    int updates = 0;
    m_fUpdatesDue += updatesPerStep - 1;
    ProcessSafeDeleteList();
    for (; m_fUpdatesDue >= 1; m_fUpdatesDue -= 1) {
        m_App.Parts().player.ProcessDemoPlayback();
        ++updates;
        if (!m_App.DoUpdateFrames())
            break;
        ProcessSafeDeleteList();
    }
    m_App.DoUpdateFramesF(float(updatesPerStep));
    ProcessSafeDeleteList();
    return updates;
}

bool FrameLoop::DrawOrSleep(bool allowSleep, int& slept)
{
    m_State = State::Done;
    m_iNonDrawCount = 0;
    if (m_App.Parts().presenter.HasPendingDraw()) {
        m_App.Redraw();
        return true;
    }

    const double rest = GetStepLength() - m_fTimeDue;
    if (rest <= 0)
        return true;
    if (!allowSleep)
        return false;

    // Rounded up, or the last fraction of a millisecond would be waited out by spinning. The excess is carried over.
    slept = TruncToInt(std::ceil(rest));
    ++m_iSleepCount;
    Sleep(slept);
    return true;
}

// For a cycle in which no update can run. It must still end, so that messages are pumped, and it must not spin.
bool FrameLoop::EndIdleCycle(bool mayDraw, bool allowSleep)
{
    m_State = State::Done;
    m_iNonDrawCount = 0;
    ProcessSafeDeleteList();
    if (mayDraw && m_App.Redraw())
        return true;
    if (allowSleep)
        Sleep(m_App.Settings().frameTime);
    return allowSleep;
}

// While the loading thread runs, the main thread takes at most a third of the processor.
bool FrameLoop::YieldToLoading(uint32_t start, int slept, bool allowSleep)
{
    if (!m_App.Parts().loader.IsLoading())
        return true;

    const int worked = TicksBetween(start, Ticks()) - slept;
    const int rest = std::min(2 * worked - slept, kMaxLoadingYield);
    if (rest < 0)
        return true;
    if (allowSleep)
        Sleep(rest);
    return allowSleep;
}

bool FrameLoop::DoUpdateFrames()
{
    AppParts& parts = m_App.Parts();
    if (parts.idle.IsScreenSaverActive())
        return false;

    // In a playback, loading must end at the very update at which it did in the recorded run.
    const bool playing = parts.player.IsPlaying();
    if (parts.loader.CanFinish() && (!playing || parts.player.HasSeenLoadingComplete())) {
        parts.recorder.Record({.type = DemoRecord::Type::LoadingComplete});
        parts.loader.Finish();
    }
    if (playing && (parts.loader.IsLoaded() != parts.player.HasSeenLoadingComplete() || !parts.player.AllowsUpdate()))
        return false;

    m_App.UpdateFrames();
    return true;
}

void FrameLoop::UpdateFrames()
{
    AppParts& parts = m_App.Parts();
    ++m_iUpdateCount;
    if (!parts.activity.IsMinimised())
        m_App.GetWidgetManager().UpdateFrame();
    for (MusicChannel& channel : parts.musicChannels)
        channel.UpdateFade();
    m_App.CleanSharedImages();
}

void FrameLoop::DoUpdateFramesF(float fraction)
{
    m_App.OnFrameUpdate();
    if (m_App.Settings().vSyncUpdates && !m_App.Parts().activity.IsMinimised())
        m_App.GetWidgetManager().UpdateFrameF(fraction);
}

void FrameLoop::AccumulateElapsedTime()
{
    const uint32_t now = Ticks();
    if (m_iLastTimeCheck != 0)
        m_fTimeDue = std::min(m_fTimeDue + TicksBetween(m_iLastTimeCheck, now), std::max(kMaxTimeDue, GetStepLength()));
    m_iLastTimeCheck = now;
}

void FrameLoop::ResetUpdateTiming()
{
    m_fTimeDue = 0;
    m_iLastTimeCheck = Ticks();
}

// Whether presenting a frame blocks until the next refresh, and so keeps the time for us.
bool FrameLoop::IsPacedByDisplay() const
{
    const AppSettings& settings = m_App.Settings();
    const AppParts& parts = m_App.Parts();
    const bool presentWaits =
        !parts.window.IsPhysicallyWindowed() || (settings.waitForVSync && !settings.softVSyncWait);
    return settings.vSyncUpdates && presentWaits && !m_VSyncTest.IsBroken() && !parts.presenter.WasLastDrawEmpty()
           && !parts.player.IsPlaying();
}

double FrameLoop::GetStepLength() const
{
    const AppSettings& settings = m_App.Settings();
    const double atNormalSpeed =
        settings.vSyncUpdates ? double(kMillisecondsPerSecond) / m_iSyncRefreshRate : settings.frameTime;
    return m_fMultiplier > 0 ? atNormalSpeed / m_fMultiplier : atNormalSpeed;
}

double FrameLoop::GetUpdatesPerStep() const
{
    const AppSettings& settings = m_App.Settings();
    return settings.vSyncUpdates ? double(kMillisecondsPerSecond) / (settings.frameTime * m_iSyncRefreshRate) : 1;
}

} // namespace Fw
