// The heartbeat: pumps the messages, runs the logic in steps of fixed length and draws when there is time.
// It is a state machine that does one thing in each step, so that a dialog can drive it from inside an update.
#pragma once

#include "framework/app/SafeDeleteList.h"
#include "framework/app/VSyncTest.h"

#include <cstdint>

namespace Fw {

class AppBase;

class FrameLoop {
public:
    // For the debug keys: Requested runs one update and one draw, and then holds.
    enum class StepMode { Off, Requested, Holding };

    explicit FrameLoop(AppBase& app);

    // Behind AppBase's operations of the same names.
    bool UpdateAppStep(bool* updated);
    bool Process(bool allowSleep);
    bool DoUpdateFrames();
    void UpdateFrames();
    void DoUpdateFramesF(float fraction);

    void AccumulateElapsedTime();
    void ResetUpdateTiming();

    void SafeDeleteWidget(std::unique_ptr<Widget> widget);
    void ProcessSafeDeleteList() { m_SafeDeletes.Process(m_iDepth); }

    int GetUpdateCount() const { return m_iUpdateCount; }
    int GetSleepCount() const { return m_iSleepCount; }
    double GetMultiplier() const { return m_fMultiplier; }
    void SetMultiplier(double multiplier) { m_fMultiplier = multiplier; }
    void SetStepMode(StepMode mode) { m_StepMode = mode; }
    void SetSyncRefreshRate(int hertz);
    VSyncTest& GetVSyncTest() { return m_VSyncTest; }

private:
    // A cycle goes Messages, Update, CatchUp, Done; or, when no update is due, Messages, Update, Done.
    enum class State { Messages, Update, CatchUp, Done };

    void HandleMessages();
    bool FastForward();
    bool RunUpdate(uint32_t start);
    int CatchUp();
    bool IsUpdateDue(bool paced);
    bool DrawOrSleep(bool allowSleep, int& slept);
    bool EndIdleCycle(bool mayDraw, bool allowSleep);
    bool YieldToLoading(uint32_t start, int slept, bool allowSleep);

    bool IsPacedByDisplay() const;
    double GetStepLength() const;
    double GetUpdatesPerStep() const;

    AppBase& m_App;
    State m_State = State::Messages;
    StepMode m_StepMode = StepMode::Off;
    int m_iDepth = 0;
    SafeDeleteList m_SafeDeletes;

    double m_fMultiplier = 1;
    int m_iSyncRefreshRate = 100;
    VSyncTest m_VSyncTest;
    double m_fTimeDue = 0;    // milliseconds that have passed and not yet been spent on steps
    double m_fUpdatesDue = 0; // the fraction that is carried from step to step
    uint32_t m_iLastTimeCheck = 0;
    uint32_t m_iLastFastForwardDraw = 0;

    int m_iUpdateCount = 0;
    int m_iSleepCount = 0;
    int m_iNonDrawCount = 0;
};

} // namespace Fw
