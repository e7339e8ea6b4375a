// The window host's frame pacing: real time from a counter, run as whole frames.
#include "hosts/common/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
constexpr int64_t kFrame = 10000;  // 0.01 s
}

TEST(FramePacer, EveryTickCountsOnceWhateverTheCountersRate) {
    struct Case {
        uint64_t rate;
        uint64_t step;  // ticks between two readings
    };
    // An odd rate whose frame is not a whole number of ticks, read every 1000 ticks; a
    // nanosecond counter read every 3.333333 ms.
    const Case cases[] = {{3579545, 1000}, {1000000000, 3333333}, {1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        uint64_t now = 123456789;
        FramePacer pacer(c.rate, now);
        int frames = 0;
        for (uint64_t t = 0; t + c.step <= 10 * c.rate; t += c.step) {
            now += c.step;
            frames += pacer.framesDue(now, kFrame);
        }
        // The rest of exactly ten seconds.
        now += 10 * c.rate - (10 * c.rate / c.step) * c.step;
        frames += pacer.framesDue(now, kFrame);
        EXPECT_EQ(frames, 1000);
    }
}

TEST(FramePacer, AStallRunsAtMostTenFramesAndIsThenForgotten) {
    const uint64_t rate = 1000000000;
    const uint64_t hours5 = 5ull * 3600 * rate;  // (ticks × 10^6) overflows 64 bits here
    const uint64_t stalls[] = {rate / 100 * 11, rate, hours5};
    for (uint64_t stall : stalls) {
        SCOPED_TRACE(stall);
        uint64_t now = ~uint64_t(0) - rate;  // the counter wraps during the stall
        FramePacer pacer(rate, now);
        now += stall;
        EXPECT_EQ(pacer.framesDue(now, kFrame), FramePacer::kMaxCatchUpFrames);
        EXPECT_EQ(pacer.microsToFrames(1, kFrame), kFrame);
        now += rate / 100;
        EXPECT_EQ(pacer.framesDue(now, kFrame), 1);
    }
}

TEST(FramePacer, TheWaitForTheNextFramesShrinksAsTimePassesAndNeverEndsEarly) {
    const uint64_t rate = 1000000;  // a microsecond counter
    FramePacer pacer(rate, 0);
    EXPECT_EQ(pacer.framesDue(2500, kFrame), 0);
    EXPECT_EQ(pacer.microsToFrames(1, kFrame), 7500);
    EXPECT_EQ(pacer.microsToFrames(3, kFrame), 27500);
    EXPECT_EQ(pacer.framesDue(25000, kFrame), 2);
    EXPECT_EQ(pacer.microsToFrames(1, kFrame), 5000);

    // A counter of 3 ticks a millisecond: a third of a microsecond left is a whole one to wait,
    // and waiting it makes the frame due.
    FramePacer thirds(3000, 0);
    EXPECT_EQ(thirds.framesDue(29, kFrame), 0);
    EXPECT_EQ(thirds.microsToFrames(1, kFrame), 334);
    EXPECT_EQ(thirds.framesDue(30, kFrame), 1);
}

TEST(FramePacer, AFrameRunEarlyIsOneFewerDueLaterAndTheEarlyOnesAreBounded) {
    const uint64_t rate = 1000000;  // a microsecond counter
    FramePacer pacer(rate, 0);
    EXPECT_EQ(pacer.framesDue(2500, kFrame), 0);
    ASSERT_TRUE(pacer.runEarly());
    ASSERT_TRUE(pacer.runEarly());
    // Two frames ahead: the next due is the third, 27.5 ms on.
    EXPECT_EQ(pacer.microsToFrames(1, kFrame), 27500);
    EXPECT_EQ(pacer.framesDue(25000, kFrame), 0);
    EXPECT_EQ(pacer.framesDue(30000, kFrame), 1);
    EXPECT_EQ(pacer.microsToFrames(1, kFrame), 10000);
    // Ten seconds of readings every 3 ms with a frame run early now and then: every frame of
    // real time is run once, early or due, and at most the last one is ahead.
    int frames = 3;
    uint64_t now = 30000;
    for (int i = 1; now < 10030000; ++i) {
        now += 3000;
        frames += pacer.framesDue(now, kFrame);
        if (i % 7 == 0 && pacer.runEarly()) ++frames;
    }
    const int ahead = frames - int(now / kFrame);
    EXPECT_GE(ahead, 0);
    EXPECT_LE(ahead, 1);
    for (int i = 0; i < FramePacer::kMaxCatchUpFrames; ++i) pacer.runEarly();
    EXPECT_FALSE(pacer.runEarly());
    // A stall forgets the early frames with the time it dropped.
    now += 5 * rate;
    EXPECT_EQ(pacer.framesDue(now, kFrame), FramePacer::kMaxCatchUpFrames);
    EXPECT_TRUE(pacer.runEarly());
}
