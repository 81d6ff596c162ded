/*
 * Checks what the diagnostic helpers report through the scripted platform, in debug text and in a
 * leak file, and that a transfer is not destroyed under its worker.
 */
#include "framework/base/Diagnostics.h"

#include "framework/base/DirectXError.h"
#include "framework/base/HTTPTransfer.h"
#include "framework/base/LeakTracker.h"
#include "platform/Files.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

struct Diagnostics : testing::Test {
    Testing::ScriptedPlatform platform;
};

TEST_F(Diagnostics, AMissIsReportedOnceAndNeverTakenForAFormat)
{
    // Names already reported are remembered beyond a single test, and would be left out here.
    ForgetMissing();
    for (const char* name : {"100%s", "door", "100%s"})
        ReportMissing("image", name);
    EXPECT_EQ(platform.GetSystem().debugText, "Missing image: 100%s\nMissing image: door\n");
}

TEST_F(Diagnostics, AnUnknownResultCodeIsShownInHexadecimal)
{
    EXPECT_EQ(GetDirectXErrorString(0x88760208), "DDERR_UNSUPPORTEDMASK");
    // A code without a name comes out in lower case, with no prefix and no padding.
    EXPECT_EQ(GetDirectXErrorString(0x12ABC), "12abc");
}

TEST_F(Diagnostics, LeaksAreReportedOnlyOnRequest)
{
    const char blocks[3] = {};
    // The tracker writes its report when it is destroyed at the end of the round. The round
    // without a report comes first, so that the check at the start of the second proves that no
    // file was written.
    for (const bool report : {false, true}) {
        EXPECT_FALSE(Os::FileExists("mem_leaks.txt"));
        LeakTracker tracker;
        if (report)
            tracker.EnableReport();
        tracker.Add(&blocks[0], 1, "a.cpp", 10);
        tracker.Add(&blocks[1], 64, "b.cpp", 20);
        tracker.Add(&blocks[2], 3000, "c.cpp", 30);
        tracker.Remove(&blocks[1]);
    }
    // 1 + 3000 bytes are left, as the block of 64 was removed. 3001 / 1024 is 2.9, shown as 2KB.
    EXPECT_EQ(Os::ReadFile("mem_leaks.txt"), "Memory Leak Report for Sat Oct 31 21:30:00 2020\n\n"
                                             "a.cpp(10) : Leak 1 byte\nc.cpp(30) : Leak 3000 bytes\n"
                                                 + std::string(59, '-') + "\nTotal Unfreed: 3001 bytes (2KB)\n\n");
}

TEST_F(Diagnostics, ATransferWaitsForItsWorker)
{
    bool finished = false;
    std::unique_ptr<Os::Thread> worker;
    {
        // The inner scope makes the destructor run while the worker is busy. The worker stops only
        // when asked, so the destructor has to ask first and then wait.
        HTTPTransfer transfer;
        // Set before the worker starts, or the destructor might find nothing to wait for.
        transfer.SetBusy(true);
        worker = platform.GetThreads().Start("worker", [&] {
            while (!transfer.IsAskedToStop())
                platform.GetClock().Sleep(50);
            // Must come before SetBusy(false), after which the transfer may be gone and the test
            // may read the flag.
            finished = true;
            transfer.SetBusy(false);
        });
    }
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace Fw
