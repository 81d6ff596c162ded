/*
 * Times the lookup of a message by source file and text among 5000 rows, and reports it in
 * microseconds.
 */
#include "bench/Figures.h"
#include "engine/loc/LocKit.h"
#include "framework/base/Strings.h"

#include <benchmark/benchmark.h>

namespace {

void TextLookup(benchmark::State& state)
{
    constexpr size_t kRows = 5000;
    LocKit kit;
    std::vector<std::pair<std::string, std::string>> lookups;
    for (size_t i = 0; i < kRows; ++i) {
        const std::string text = Fw::StrFormat("The door of room %zu is locked. I need a key...", i);
        kit.AddText(text, Fw::StrFormat("screen_%zu_msg", i % 90), "");
        lookups.emplace_back(Fw::StrFormat("scenes/chapter1/Screen_%zu.cpp", i % 90), text);
    }

    size_t next = 0;
    for (auto _ : state) {
        // 1009 shares no factor with 5000, so the steps 1009, 2018, 3027, 4036, 45 and so on reach
        // every row before one repeats, and successive lookups lie far apart.
        const auto& [file, text] = lookups[next = (next + 1009) % kRows];
        benchmark::DoNotOptimize(kit.GetMsgString(file, text.c_str()));
    }
}
BENCHMARK(TextLookup);

const Bench::Time kLookup("text_lookup", "TextLookup", "microseconds", 1e6);

} // namespace
