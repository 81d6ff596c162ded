/*
 * Runs a benchmark program and closes it with one printed line per figure. Ratio and Time objects
 * at namespace scope add to one shared list during static initialisation, before main starts. The
 * reporter then keeps the lowest processor time per iteration under each benchmark's name, and
 * main prints the figures in list order once all runs are over. The name is the sole link between
 * a figure and its benchmark, so it must match in full, arguments included.
 */
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace Bench {
namespace {

struct Figure {
    std::string name;
    std::string unit;
    std::string benchmark;
    std::string yardstick; // empty for a plain time
    double factor = 1;
};

// A static inside the function is created on first use, so registration works whichever file's
// globals are initialised first.
std::vector<Figure>& Figures()
{
    static std::vector<Figure> figures;
    return figures;
}

class FigureReporter final : public benchmark::ConsoleReporter {
public:
    FigureReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out means and other aggregates, and runs without iterations, which would
            // divide by zero.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // The first run inserts its time, later ones find that entry: 2.1 ms and then 1.9 ms
            // leaves 1.9 ms.
            double& best = m_BestSeconds.try_emplace(run.benchmark_name(), seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    // A figure whose benchmarks were filtered out is passed over.
    void Print(const Figure& figure) const
    {
        const bool isRatio = !figure.yardstick.empty();
        if (!m_BestSeconds.contains(figure.benchmark) || (isRatio && !m_BestSeconds.contains(figure.yardstick)))
            return;
        // A plain time divides by 1: 0.002 s with factor 1e3 prints as 2.000.
        const double divisor = isRatio ? m_BestSeconds.at(figure.yardstick) : 1;
        const double value = m_BestSeconds.at(figure.benchmark) * figure.factor / divisor;
        std::printf("%s %s=%.3f\n", figure.name.c_str(), figure.unit.c_str(), value);
    }

private:
    std::map<std::string, double> m_BestSeconds;
};

} // namespace

Ratio::Ratio(std::string name, std::string ours, std::string yardstick)
{
    Figures().push_back({std::move(name), "ratio", std::move(ours), std::move(yardstick)});
}

Time::Time(std::string name, std::string benchmark, std::string unit, double factor)
{
    Figures().push_back({std::move(name), std::move(unit), std::move(benchmark), "", factor});
}

} // namespace Bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const Bench::Figure& figure : Bench::Figures())
        reporter.Print(figure);
    benchmark::Shutdown();
}
