/*
 * Tests the tone queue behind Beep. A shared recorder from beeprecorder captures requests instead
 * of playing them, a sink installed with settonesink receives queued tones one at a time, and
 * waittones waits until the queue is empty. Because the recorder is global, each test sets its
 * recording flag before calling Beep.
 */
#include "platform/beep.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

TEST(Beep, RecorderCollectsEveryToneWithoutPlaying)
{
    tonerecorder& recorder = beeprecorder();
    // Recording is switched on and the list emptied first, since earlier tests share this
    // recorder.
    recorder.recording = true;
    recorder.tones.clear();
    EXPECT_TRUE(Beep(800, 5));
    EXPECT_TRUE(Beep(1200, 5));
    EXPECT_TRUE(Beep(0, -3)); // recorded as asked, even out of range
    recorder.recording = false;
    ASSERT_EQ(recorder.tones.size(), 3u);
    EXPECT_EQ(recorder.tones[0].frequency, 800);
    EXPECT_EQ(recorder.tones[1].frequency, 1200);
    EXPECT_EQ(recorder.tones[1].milliseconds, 5);
    EXPECT_EQ(recorder.tones[2].milliseconds, -3);
    Beep(440, 1);
    // With recording off this tone goes to the queue; waiting for it keeps it from being checked
    // before it is handled.
    waittones();
    EXPECT_EQ(recorder.tones.size(), 3u) << "nothing recorded once the recorder is off";
}

// A sink that holds each tone until the test lets it go.
class heldsink {
public:
    // guard protects heard and released; changed wakes both the sink's caller and the test.
    std::mutex guard;
    std::condition_variable changed;
    std::vector<tonerecord> heard;
    int released = 0;

    // Records the tone, wakes the test, then blocks until release has allowed at least as many
    // tones as were heard, so the nth tone returns only once released reaches n.
    bool play(int frequency, int milliseconds)
    {
        std::unique_lock lock(guard);
        heard.push_back({frequency, milliseconds});
        changed.notify_all();
        changed.wait(lock, [&] { return released >= static_cast<int>(heard.size()); });
        return true;
    }
    void release(int count)
    {
        std::lock_guard lock(guard);
        released += count;
        changed.notify_all();
    }
};

TEST(Beep, TonesAreQueuedAndPlayedInOrderAtTheirAudibleLength)
{
    // Recording off, so the tones reach the sink instead of the recorder.
    beeprecorder().recording = false;
    heldsink sink;
    settonesink([&sink](int f, int ms) { return sink.play(f, ms); });
    // Each call returns while the sink still holds the first tone.
    EXPECT_TRUE(Beep(800, 5));
    EXPECT_TRUE(Beep(1200, 5));
    EXPECT_TRUE(Beep(250, 80));
    EXPECT_TRUE(Beep(440, 20000));
    {
        std::unique_lock lock(sink.guard);
        // Waits for the first tone to reach the sink; the other three stay queued because the sink
        // is still blocked.
        sink.changed.wait(lock, [&] { return !sink.heard.empty(); });
        EXPECT_EQ(sink.heard.size(), 1u) << "the next tone waits for the one playing";
    }
    // Releasing four at once lets the sink return for each tone in turn.
    sink.release(4);
    waittones();
    // The sink is a local object, so it is removed once the queue is drained.
    settonesink(nullptr);
    ASSERT_EQ(sink.heard.size(), 4u);
    // Short tones come out lengthened to shortesttone and 20000 ms is cut to 10000.
    const int expected[][2] = {{800, shortesttone}, {1200, shortesttone}, {250, 80}, {440, 10000}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(sink.heard[k].frequency, expected[k][0]) << k;
        EXPECT_EQ(sink.heard[k].milliseconds, expected[k][1]) << k;
    }
}

TEST(Beep, WithoutADeviceTheQueueEmptiesSilently)
{
    beeprecorder().recording = false;
    Beep(440, 5);
    Beep(880, 5);
    waittones();
    SUCCEED() << "the tones were played or dropped; nothing waits for them any more";
}

TEST(Beep, OutOfRangeRequestsAreSilent)
{
    beeprecorder().recording = false;
    // 36 and 32768 lie outside the accepted frequencies, and a length of 0 or below is refused.
    EXPECT_FALSE(Beep(36, 10));
    EXPECT_FALSE(Beep(32768, 10));
    EXPECT_FALSE(Beep(440, 0));
    EXPECT_FALSE(Beep(440, -5));
}
