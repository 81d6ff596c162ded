// Real time.
#pragma once

#include "platform/Clock.h"

namespace Os {

class PosixClock final : public Clock {
public:
    PosixClock();

    // The cast keeps the low 32 bits, so ticks wrap round to 0 after 4294967295 while Counter runs
    // on.
    uint32_t Ticks() override { return static_cast<uint32_t>(Counter() / kCountsPerTick); }
    int64_t Counter() override;
    void Sleep(uint32_t milliseconds) override;
    LocalTime Now() override;

private:
    int64_t m_iOffset;
};

} // namespace Os
