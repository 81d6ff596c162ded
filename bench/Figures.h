// The figures that close a benchmark run, one line each. They are worked out from the best processor time of each
// benchmark's repetitions, which other work on the machine disturbs least.
#pragma once

#include <string>

namespace Bench {

// Prints "NAME ratio=R": the time of the benchmark `ours` divided by that of `yardstick`.
struct Ratio {
    Ratio(std::string name, std::string ours, std::string yardstick);
};

// Prints "NAME UNIT=T": the seconds that one iteration of `benchmark` takes, times `factor`.
struct Time {
    Time(std::string name, std::string benchmark, std::string unit, double factor);
};

} // namespace Bench
