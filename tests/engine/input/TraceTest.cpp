/*
 * Checks that Trace stamps each line with the frame and time last given to SetClock, keeps it in
 * memory and also writes it to a stream if one is set. Trace is shared by the whole process, so
 * each test clears it first and disables it before checking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace eng {
namespace {

TEST(TraceTest, LinesCarryFrameTimeAndKindAndGoToTheStream) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    Trace::Clear();
    Trace::Enable(out, false);
    Trace::SetClock(120, 2.0);
    Trace::Emit(TraceKind::Sound, "play \"Step\"");
    // Times are shown with two decimals, so 2.016 appears as 2.02.
    Trace::SetClock(121, 2.016);
    Trace::Emit(TraceKind::Screen, "show LoseUI");
    Trace::Disable();
    Trace::Emit(TraceKind::Analytics, "not traced");

    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{"frame 120 t=2.00 sound: play \"Step\"",
                                                        "frame 121 t=2.02 screen: show LoseUI"}));
    std::rewind(out);
    char buf[256] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, out);
    std::fclose(out);
    EXPECT_EQ(std::string(buf, n), "frame 120 t=2.00 sound: play \"Step\"\nframe 121 t=2.02 screen: show LoseUI\n");
}

TEST(TraceTest, FollowsTheLogIncludingWorkerThreadsUntilDisabled) {
    Trace::Clear();
    Trace::Enable(nullptr, true);
    Trace::SetClock(7, 0.5);
    std::thread worker([] { Log::Info("dependency check done"); });
    // Joining here fixes the order of the two lines and gets the worker's in before Disable.
    worker.join();
    Log::Debug("main thread line");
    Trace::Disable();
    Log::Info("after");
    EXPECT_THAT(Trace::Lines(), testing::ElementsAre("frame 7 t=0.50 log: dependency check done",
                                                     "frame 7 t=0.50 log: main thread line"));
}

}  // namespace
}  // namespace eng
