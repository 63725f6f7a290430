/*
 * Runs the single-threaded loop that joins the device to the line. Each pass advances the device
 * to the current time, queues its output in the transmitter, writes whatever characters are now
 * due, then sleeps in ppoll until the earlier of the next due character or the device's next
 * wake-up, or until input or a signal arrives. Received bytes are logged with the line's current
 * baud and whether the device hears at that speed, then handed to the device, whose output goes
 * through the same queue.
 */
#include "server.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "traffic_log.h"

namespace brantor::sim {
namespace {

// Empty only when both are; with one present that one is returned.
std::optional<SimTime> Earliest(std::optional<SimTime> a, std::optional<SimTime> b) {
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

// A paced character due sooner than this is waited for awake: a sleeping virtual CPU can take
// a few hundred microseconds to wake, which would make the wire slower than a cable.
constexpr SimTime kAwakeBeforeDue{500};

// Splits a non-negative wait into whole seconds and the nanosecond remainder, e.g. 1.25 s gives
// {1, 250000000}.
timespec TimeSpec(SimTime wait) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::nanoseconds(wait - seconds).count())};
}

}  // namespace

Server::Server(Device& device, PtyLine& line, bool wireTime,
               std::chrono::steady_clock::time_point start, std::FILE* log, std::FILE* image)
    : device_(device),
      line_(line),
      transmitter_(wireTime),
      start_(start),
      log_(log),
      image_(image) {}

Server::End Server::Run(int signalFd) {
    for (;;) {
        const SimTime now = Now();
        // The device is advanced before SendDue, so output it produces at this moment can go out
        // in the same pass.
        Deliver(device_.Advance(now));
        if (SendDue(now)) return End::HangUp;

        const std::optional<SimTime> wake = Earliest(transmitter_.NextDue(), device_.NextWakeUp());
        timespec timeout{};
        if (wake) {
            // Now is read again because the steps above take time; a deadline already past is
            // clamped to a zero wait.
            SimTime wait = std::max(*wake - Now(), SimTime{0});
            // Only when the transmitter's character is the earliest event: a zero timeout makes
            // ppoll return at once, so the loop spins until the character is due.
            if (transmitter_.NextDue() == wake && wait < kAwakeBeforeDue) wait = SimTime{0};
            timeout = TimeSpec(wait);
        }
        pollfd watched[] = {{line_.Descriptor(), POLLIN, 0}, {signalFd, POLLIN, 0}};
        // With nothing scheduled the null timeout lets ppoll wait for input or a signal
        // indefinitely; EINTR restarts the pass, which rereads the time.
        if (ppoll(watched, 2, wake ? &timeout : nullptr, nullptr) < 0) {
            if (errno == EINTR) continue;
            return End::LineLost;
        }
        // Checked before the line, so a signal ends the run even when bytes are waiting.
        if (watched[1].revents != 0) return End::Signal;
        if ((watched[0].revents & POLLIN) != 0) {
            const SimTime arrived = Now();
            const std::string bytes = line_.Read();
            const int baud = line_.Baud();
            Log(arrived, Direction::Received, baud, bytes, device_.Hears(baud));
            Deliver(device_.Receive(arrived, baud, bytes));
        } else if (watched[0].revents != 0) {
            return End::LineLost;
        }
    }
}

SimTime Server::Now() const {
    return std::chrono::duration_cast<SimTime>(std::chrono::steady_clock::now() - start_);
}

void Server::Deliver(const Output& output) {
    transmitter_.Queue(output.transmissions, line_.Baud());
    if (image_ && !output.imageData.empty()) {
        std::fwrite(output.imageData.data(), 1, output.imageData.size(), image_);
        std::fflush(image_);
    }
}

bool Server::SendDue(SimTime now) {
    const Transmitter::Due due = transmitter_.TakeDue(now);
    if (!due.bytes.empty()) {
        line_.Write(due.bytes);
        Log(now, Direction::Sent, line_.Baud(), due.bytes, true);
    }
    // Bytes due before the hang-up have already been written above.
    if (due.hangUp) line_.HangUp();
    return due.hangUp;
}

void Server::Log(SimTime at, Direction direction, int baud, std::string_view bytes, bool heard) {
    if (!log_ || bytes.empty()) return;
    std::fputs((LogLine(at, direction, baud, bytes, heard) + '\n').c_str(), log_);
    std::fflush(log_);
}

}  // namespace brantor::sim
