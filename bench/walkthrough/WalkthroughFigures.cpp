// Plays the whole walkthrough once by the puzzles' moves, drawing every frame, and ends with one line for each figure:
//
//     slowest-scene-change-N ms=…     the five longest frames in which the scene changed, autosaves and all
//     slowest-other-frame ms=…        the longest of all other frames
//     heap-entering-chapter-N MB=…    the heap in use on first entering each chapter, and at the end
//     peak-resident MB=…              of this process, which also holds the test player's frames
//     faster-than-real-time ratio=…   the game's clock against the wall's
//
// The saved games go to the folder of temporary files, so TMPDIR decides whether disk waits are in the figures.
#include "engine/cache/hxResourceCache.h"
#include "game/GameApp.h"
#include "scenes/SceneTable.h"
#include "tests/scenes/walkthrough/RoutePlayer.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

namespace Testing {
namespace {

double HeapInUseMB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

std::string ChapterOf(GameState scene)
{
    return GetStateName(scene).substr(std::string_view("STATE_SCREEN_").size(), 1);
}

struct Frames {
    GameState scene = GameState::None;
    std::vector<std::pair<double, std::string>> changes; // the time of the frame, and the scene it went to
    double slowestOther = 0;

    void Add(double milliseconds)
    {
        const GameState now = GetApp().GetState();
        if (now == scene)
            slowestOther = std::max(slowestOther, milliseconds);
        else
            changes.emplace_back(milliseconds, GetStateName(now));
        scene = now;
    }

    void Print()
    {
        std::ranges::sort(changes, std::greater{});
        std::printf("scene-changes count=%zu\n", changes.size());
        for (size_t i = 0; i < std::min<size_t>(changes.size(), 5); ++i)
            std::printf("slowest-scene-change-%zu ms=%.1f (to %s)\n", i + 1, changes[i].first,
                        changes[i].second.c_str());
        if (!changes.empty())
            std::printf("median-scene-change ms=%.1f\n", changes[changes.size() / 2].first);
        std::printf("slowest-other-frame ms=%.1f\n", slowestOther);
    }
};

int Measure()
{
    Walker player(kByMovesAlone);
    const auto wallBegan = std::chrono::steady_clock::now();
    player.StartNewGame(kByMovesAlone.difficulty);
    const int64_t gameBegan = player.Platform().GetClock().Nanoseconds();

    Frames frames;
    frames.scene = GetApp().GetState();
    player.Run().onWorked = [&frames](double milliseconds) { frames.Add(milliseconds); };
    std::set<std::string> chapters;
    for (const Stop& stop : kRoute) {
        if (chapters.insert(ChapterOf(stop.scene)).second)
            std::printf("heap-entering-chapter-%s MB=%.1f (pictures by the cache's estimate %d)\n",
                        ChapterOf(stop.scene).c_str(), HeapInUseMB(), gHxResourceCache->GetMemoryUseMB());
        PlayStop(player, stop, kByMovesAlone);
    }
    std::printf("heap-at-the-end MB=%.1f (pictures by the cache's estimate %d)\n", HeapInUseMB(),
                gHxResourceCache->GetMemoryUseMB());

    const double gameSeconds = double(player.Platform().GetClock().Nanoseconds() - gameBegan) / 1e9;
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegan).count();
    frames.Print();
    std::printf("peak-resident MB=%.1f\n", PeakResidentMB());
    std::printf("game-time s=%.0f\nwall-time s=%.1f\n", gameSeconds, wallSeconds);
    std::printf("faster-than-real-time ratio=%.1f\n", gameSeconds / wallSeconds);
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}

} // namespace
} // namespace Testing

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv); // the player reports what it looked for in vain as test failures
    try {
        return Testing::Measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
