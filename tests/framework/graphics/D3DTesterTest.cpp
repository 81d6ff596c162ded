#include "framework/graphics/D3DTester.h"

#include "platform/Files.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

using Testing::DisplayCall;
using Testing::ScriptedDisplay;

constexpr uint64_t kMegabyte = 1 << 20;

// One start of the program on a machine whose card a test has chosen.
struct Machine {
    Machine() { card.offers3D = true; }

    D3DTester Start()
    {
        D3DTester tester(rig, card);
        tester.RunTest();
        return tester;
    }

    Testing::ScriptedPlatform platform;
    ScriptedDisplay& card = platform.GetDisplay();
    Testing::DisplayRig rig{8, 8};
};

TEST(D3DTesterTest, EachFaultOfACardHasItsVerdict)
{
    const struct {
        void (*spoil)(ScriptedDisplay&);
        const char* failure;
        const char* warning;
    } cases[] = {
        {[](ScriptedDisplay&) {}, "", ""},
        {[](ScriptedDisplay& card) { card.brokenBlend = Os::Blend::Alpha; }, "Alpha blend Not Supported", ""},
        {[](ScriptedDisplay& card) { card.brokenBlend = Os::Blend::Add; }, "Additive blend not supported.", ""},
        {[](ScriptedDisplay& card) { card.brokenBlend = Os::Blend::AlphaAdd; }, "AlphaAdd blend not supported.", ""},
        {[](ScriptedDisplay& card) { card.pixelOffset = -1; }, "", "Clip problem detected."},
        {[](ScriptedDisplay& card) { card.desktopFormat.bitsPerPixel = 24; }, "Can't test 24-bit mode.", ""},
        {[](ScriptedDisplay& card) {
             card.desktopFormat = {8, 0xE0, 0x1C, 0x03};
         },
         "Invalid Color Depth", ""},
        {[](ScriptedDisplay& card) {
             card.desktopFormat = Os::kRgb565;
             card.caps.Withdraw(Os::TextureFormat::A8R8G8B8);
         },
         "", "A8R8G8B8 texture format not supported."},
        {[](ScriptedDisplay& card) { card.caps.textureFormats = int(Os::TextureFormat::R5G6B5); },
         "A4R4G4B4 and A8R8G8B8 texture formats not supported.", "A8R8G8B8 texture format not supported."},
        {[](ScriptedDisplay& card) { card.offers3D = false; }, "DXError - CreateDevice: DDERR_UNSUPPORTED", ""},
        {[](ScriptedDisplay& card) { card.failures[DisplayCall::ReadTarget] = Os::GraphicsResult::OutOfMemory; },
         "DXError - CopyPrimary Lock: E_OUTOFMEMORY", ""},
        // The desktop's own 3 MB count too, and 6 are needed.
        {[](ScriptedDisplay& card) { card.videoMemory = {3 * kMegabyte - 1}; }, "Not enough video memory.", ""},
        {[](ScriptedDisplay& card) { card.videoMemory = {3 * kMegabyte}; }, "", ""},
        {[](ScriptedDisplay& card) { card.videoMemory = {4096 * kMegabyte}; }, "", ""},
    };
    for (const auto& [spoil, failure, warning] : cases) {
        Machine machine;
        spoil(machine.card);
        const D3DTester tester = machine.Start();
        EXPECT_EQ(tester.GetFailureReason(), failure);
        EXPECT_EQ(tester.GetWarning(), warning);
        EXPECT_TRUE(tester.IsResultFresh());
        EXPECT_EQ(machine.card.device, nullptr);

        // A stored failure is tested again, but is no news.
        EXPECT_FALSE(machine.Start().IsResultFresh());
        EXPECT_EQ(machine.platform.GetSettings().Read("SOFTWARE\\Test3D", "FailureReason"),
                  Os::Setting::FromString(failure));
    }
}

TEST(D3DTesterTest, APassIsRememberedUntilTheCardOrTheThresholdsChange)
{
    Machine machine;
    const auto testsAgain = [&] {
        const int devices = machine.card.devicesCreated;
        const D3DTester tester = machine.Start();
        EXPECT_EQ(tester.GetWarning(), "Unsupported video card: Plain");
        EXPECT_EQ(tester.IsResultFresh(), machine.card.devicesCreated > devices);
        return tester.IsResultFresh();
    };
    machine.card.adapter.description = "Plain";
    EXPECT_TRUE(testsAgain());
    EXPECT_FALSE(testsAgain());
    ++machine.rig.settings.recommendedVideoMemory3D;
    EXPECT_TRUE(testsAgain());
    ++machine.card.adapter.guid[15];
    EXPECT_TRUE(testsAgain());
    machine.rig.settings.registryKey = "Studio\\Game\\";
    EXPECT_TRUE(testsAgain());
    EXPECT_EQ(machine.platform.GetSettings().Read("SOFTWARE\\Studio\\Game\\Test3D", "Version"),
              Os::Setting::FromNumber(2));
}

TEST(D3DTesterTest, AFailedCardGetsAnotherChance)
{
    Machine machine;
    machine.card.brokenBlend = Os::Blend::Add;
    machine.Start();
    machine.card.brokenBlend.reset();
    EXPECT_EQ(machine.Start().GetFailureReason(), "");
}

TEST(D3DTesterTest, CardsAreJudgedByTheListsOrElseByAgeAndName)
{
    constexpr int64_t kEndOf2001 = 1'009'843'199;
    const struct {
        const char* description;
        int64_t driverTime;
        const char* badList;
        const char* goodList;
        bool accepted;
    } cases[] = {
        {"Plain", kEndOf2001, nullptr, nullptr, false},
        {"Plain", kEndOf2001 + 1, nullptr, nullptr, true},
        {"An ATI card", kEndOf2001, nullptr, nullptr, true},
        {"Card by ATI", kEndOf2001, nullptr, nullptr, false},
        {"My RADEON", kEndOf2001, nullptr, "\n  \nplain\n", false},
        {"Plain 2", kEndOf2001, "other\n", "other\r\n  PLAIN 2 ", true},
        {"Plain 2", kEndOf2001 + 1, "\nlain\n", "plain", false},
    };
    for (const auto& [description, driverTime, badList, goodList, accepted] : cases) {
        Machine machine;
        machine.card.adapter = {.driver = "driver.so", .description = description};
        Os::WriteFile("driver.so", "x");
        Os::SetModifiedTime("driver.so", driverTime);
        if (badList)
            Os::WriteFile("vhwb.dat", badList);
        if (goodList)
            Os::WriteFile("vhw.dat", goodList);
        const D3DTester tester = machine.Start();
        EXPECT_EQ(tester.GetWarning(), accepted ? "" : std::string("Unsupported video card: ") + description);
        EXPECT_EQ(tester.GetFailureReason(), "");
    }
}

TEST(D3DTesterTest, AReplayGetsTheRecordedVerdictAndTouchesNothing)
{
    std::deque<std::string> recording;
    {
        Machine recorder;
        recorder.card.adapter.description = "Plain";
        recorder.card.brokenBlend = Os::Blend::Add;
        recorder.Start();
        recording = recorder.rig.recording;
    }
    Machine player;
    player.rig.settings.playingBack = true;
    player.rig.recording = recording;
    const D3DTester tester = player.Start();
    EXPECT_EQ(tester.GetFailureReason(), "Additive blend not supported.");
    EXPECT_EQ(tester.GetWarning(), "Unsupported video card: Plain");
    EXPECT_TRUE(tester.IsResultFresh());
    EXPECT_EQ(player.card.devicesCreated, 0);
    EXPECT_FALSE(player.platform.GetSettings().Read("SOFTWARE\\Test3D", "Version"));
}

} // namespace
} // namespace Fw
