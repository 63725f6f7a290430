#include <gtest/gtest.h>

#include "transmitter.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;
using Due = Transmitter::Due;

TEST(SimTransmitter, WithoutWireTimeEachTransmissionIsDueAtItsTimeInOrder) {
    Transmitter transmitter(false);
    transmitter.Queue({{100ms, "late"}, {10ms, "next"}}, 9600);
    EXPECT_EQ(transmitter.NextDue(), SimTime{100ms});
    EXPECT_EQ(transmitter.TakeDue(99ms), Due{});
    // "next" was due earlier, but it waits behind "late" and leaves with it.
    EXPECT_EQ(transmitter.TakeDue(100ms), (Due{"latenext", false}));  // never overtaken
    EXPECT_EQ(transmitter.NextDue(), std::nullopt);
}

TEST(SimTransmitter, WireTimeIsTenBitsACharacter) {
    struct Case {
        int baud;
        SimTime firstDue;
        SimTime lastDue;
    };
    const Case cases[] = {
        {9600, 1041us, 22916us},  // 22 characters take 22.9 ms
        {115200, 86us, 1909us},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baud);
        Transmitter transmitter(true);
        const std::string reply(22, 'x');
        transmitter.Queue({{0s, reply}}, c.baud);
        EXPECT_EQ(transmitter.NextDue(), c.firstDue);
        EXPECT_EQ(transmitter.TakeDue(c.firstDue - 1us).bytes, "");
        EXPECT_EQ(transmitter.TakeDue(c.firstDue).bytes, "x");
        // The 20 characters in between all become due before the last one.
        EXPECT_EQ(transmitter.TakeDue(c.lastDue - 1us).bytes.size(), 20u);
        EXPECT_EQ(transmitter.TakeDue(c.lastDue).bytes, "x");
    }
}

TEST(SimTransmitter, NextTransmissionWaitsForTheLine) {
    Transmitter transmitter(true);
    transmitter.Queue({{0s, "ab"}, {1ms, "c"}}, 9600);
    EXPECT_EQ(transmitter.TakeDue(2083us).bytes, "ab");
    // "b" ends at 2 × 1041.67 = 2083 µs, later than "c" was queued for, so "c" waits and then
    // takes one more character time.
    EXPECT_EQ(transmitter.NextDue(), SimTime{2083us + 1041us});  // starts when "b" is through
}

TEST(SimTransmitter, HangUpEndsTheLine) {
    Transmitter transmitter(false);
    // The entry with empty bytes and true is the hang-up. "after" is never sent.
    transmitter.Queue({{0s, "before"}, {5ms, "", true}, {6ms, "after"}}, 9600);
    EXPECT_EQ(transmitter.TakeDue(1ms), (Due{"before", false}));
    EXPECT_EQ(transmitter.TakeDue(10ms), (Due{"", true}));
    EXPECT_EQ(transmitter.NextDue(), std::nullopt);
}

}  // namespace
}  // namespace brantor::sim
