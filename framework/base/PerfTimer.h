// A stopwatch on the high-resolution counter.
#pragma once

#include <cstdint>

namespace Fw {

class PerfTimer {
public:
    void Start();
    void Stop();
    bool IsRunning() const { return m_bRunning; }

    void UpdateDuration();
    // Milliseconds from the start until now, or until it was stopped.
    double GetDuration();

    // Ticks of the cycle counter in a second. The first call takes 10 ms to measure it.
    static int64_t GetCpuSpeed();

private:
    int64_t m_iStart = 0;
    double m_fDuration = 0;
    bool m_bRunning = false;
};

} // namespace Fw
