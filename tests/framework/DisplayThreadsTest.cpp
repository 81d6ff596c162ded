// The display as two real threads share it. It is not among the graphics tests, because the thread sanitizer skips
// those.
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <thread>

namespace Fw {
namespace {

TEST(DisplayThreads, TheCursorMovesWhileFramesArePresented)
{
    Testing::Sandbox sandbox;
    sandbox.SetVariable("SDL_VIDEODRIVER", "dummy");
    Os::SdlPlatform platform;
    const Os::PlatformScope scope(platform);
    Testing::DisplayRig rig(100, 100);
    ASSERT_EQ(rig.Open(), DisplayResult::Ok);
    DDInterface& display = rig.Display();
    const auto cursor = rig.MakeImage(4, 4, 0xFFFFFFFF);
    display.SetCursorImage(cursor.get());

    constexpr int kMoves = 5000;
    std::atomic<bool> done = false;
    const std::jthread mover([&] {
        for (int i = 1; i <= kMoves; ++i)
            display.SetCursorPos(i % 99, i % 99);
        done = true;
    });
    while (!done) {
        ASSERT_TRUE(display.Redraw());
        const TPoint drawn = display.GetDrawnCursorPos();
        ASSERT_EQ(drawn.x, drawn.y) << "half of one move and half of another";
    }

    // A move that came during a present is not lost.
    ASSERT_TRUE(display.Redraw());
    EXPECT_EQ(display.GetDrawnCursorPos(), (TPoint{kMoves % 99, kMoves % 99}));
}

} // namespace
} // namespace Fw
