// Adds up the time between named begin and end marks. A debug key switches it on and off and shows the report.
#pragma once

#include "framework/base/Strings.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Fw {

class PerfProfiler {
public:
    static PerfProfiler& Global();

    bool IsOn() const { return m_bOn; }
    void BeginPerf();
    void EndPerf();
    std::string GetResults() const;

    // `name` must be a literal: a mark only notes the pointer and the time, so that it costs next to nothing.
    // Nested marks of one name count as calls, but only the outermost span is timed.
    void BeginSample(const char* name) { Mark(name, true); }
    void EndSample(const char* name) { Mark(name, false); }

private:
    struct Record {
        const char* name;
        uint64_t ticks;
        bool isBegin;
    };

    struct Sample {
        uint64_t startTicks = 0;
        uint64_t totalTicks = 0;
        uint64_t longestTicks = 0;
        int openCount = 0;
        int callCount = 0;
    };

    void Mark(const char* name, bool isBegin);
    void Flush();
    void Process(const Record& record);

    bool m_bOn = false;
    uint64_t m_iStartTicks = 0;
    uint64_t m_iOverheadTicks = 0;
    double m_fTotalTime = 0;
    double m_fMillisecondsPerTick = 0;
    std::vector<Record> m_vRecords;
    std::map<std::string, Sample, LessNoCase> m_Samples;
};

} // namespace Fw
