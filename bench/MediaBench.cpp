// How the file store grows with the number of files, and what it costs labels to share a font at several scales.
#include "bench/Figures.h"
#include "framework/base/Strings.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/files/GroupFile.h"
#include "framework/media/fonts/ImageFont.h"
#include "tests/support/MediaRig.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilesPerFolder = 50;
constexpr int kNamesLookedUp = 200;

// File 120 becomes screen\Screen002\object00120.png, since 120 / 50 is 2.
std::string NameOf(int64_t file)
{
    return Fw::StrFormat("screen\\Screen%03d\\object%05d.png", int(file / kFilesPerFolder), int(file));
}

// The files are empty because just their names and number matter here. The scan follows the writes
// so that it finds them all.
void FillStore(Testing::MediaRig& rig, int64_t files)
{
    for (int64_t i = 0; i < files; ++i)
        rig.platform.Files().Write(NameOf(i), "");
    rig.Scan();
}

// Looks up 200 names in each pass whatever the store's size, so the times for different sizes
// compare directly. The names are spread evenly: every file of 200, every hundredth of 20,000.
void StoreLookup(benchmark::State& state)
{
    Testing::MediaRig rig;
    FillStore(rig, state.range());
    std::vector<std::string> names;
    for (int i = 0; i < kNamesLookedUp; ++i)
        names.push_back(NameOf(i * state.range() / kNamesLookedUp));
    for (auto _ : state) {
        for (const std::string& name : names)
            benchmark::DoNotOptimize(GroupFileFind(name));
    }
}
// A fixed count spares the search for one, each step of which would write all the files again.
BENCHMARK(StoreLookup)->Arg(200)->Arg(20'000)->Iterations(2000);

void StoreStartUp(benchmark::State& state)
{
    // The store has already been scanned once when timing begins, so the loop measures repeated
    // scans of the same files.
    Testing::MediaRig rig;
    FillStore(rig, state.range());
    for (auto _ : state)
        rig.Scan();
}
BENCHMARK(StoreStartUp)->Arg(2000)->Arg(20'000)->Iterations(3);

// 224 characters of 16 by 24, with soft edges.
Fw::ImageFont MakeFont(Testing::MediaRig& rig)
{
    ImageLib::Image strip = Testing::PlainImage(224 * 16, 24, 0x00FFFFFF);
    // The colour stays white and just the alpha varies. The shift keeps the low byte of i * 37:
    // pixel 7 gives 259, which leaves an alpha of 3.
    for (size_t i = 0; i < strip.bits.size(); ++i)
        strip.bits[i] |= uint32_t(i * 37) << 24;
    rig.WriteImage("strip.png", strip);

    std::string characters;
    std::string widths;
    // Codes 32 to 255 make 224 characters, each 16 wide, which matches the strip's width of 3584.
    for (int code = ' '; code < 256; ++code) {
        characters += Fw::StrFormat("0x%02x ", code);
        widths += "16 ";
    }
    rig.Write("font.txt",
              "Define C (" + characters + "); Define W (" + widths + "); CreateHorzSpanRectList R (0 0 0 24) W;"
                  + "CreateLayer L; LayerSetImage L strip; LayerSetCharWidths L C W; LayerSetImageMap L C R");
    return {rig, "font.txt"};
}

// One frame of two labels, each of which sets its scale before it draws.
void TwoLabels(benchmark::State& state, double secondScale, double growthPerFrame)
{
    Testing::MediaRig rig;
    Fw::ImageFont font = MakeFont(rig);
    Fw::MemoryImage screen;
    screen.Create(640, 64);
    Fw::Graphics g(&screen);
    // The counter lives outside the measured body, so the growth carries on from frame to frame.
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        // The list is built once per frame, so the counter advances once per frame too. With a
        // growth of 0.005 the second scale climbs from 0.9 to 0.995 in 20 frames and then starts
        // again.
        for (const double scale : {0.8, secondScale + growthPerFrame * (frame++ % 20)}) {
            font.SetScale(scale);
            font.DrawString(g, 0, 0, "The quick brown fox", Color::White, {});
        }
    }
}
// Here both labels use 0.8, so the scale stays put; this is the baseline for the next case, which
// switches between two scales in every frame.
BENCHMARK_CAPTURE(TwoLabels, alike, 0.8, 0);
BENCHMARK_CAPTURE(TwoLabels, different, 0.9, 0);
BENCHMARK_CAPTURE(TwoLabels, growing, 0.9, 0.005);

// A fixed iteration count becomes part of the benchmark's name, so it must be changed here as
// well. A ratio near 1 means that lookups don't slow down as the store grows.
const Bench::Ratio kLookup("store-lookup-20000-to-200", "StoreLookup/20000/iterations:2000",
                           "StoreLookup/200/iterations:2000");
// Ten times the files: a ratio near 10 means that the scan grows in proportion.
const Bench::Ratio kStartUp("store-start-20000-to-2000", "StoreStartUp/20000/iterations:3",
                            "StoreStartUp/2000/iterations:3");
const Bench::Time kStartUpTime("store-start-20000", "StoreStartUp/20000/iterations:3", "ms", 1e3);
const Bench::Ratio kScales("labels-two-scales-to-one", "TwoLabels/different", "TwoLabels/alike");
const Bench::Time kGrowing("labels-one-growing", "TwoLabels/growing", "ms", 1e3);

} // namespace
