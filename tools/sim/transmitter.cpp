/*
 * Turns device transmissions into a queue of per-character deadlines and releases them by time.
 * Queue stamps each byte with when its stop bit ends, chaining transmissions through lineFreeAt_;
 * NextDue gives the server its sleep deadline; TakeDue hands over every byte due so far.
 */
#include "transmitter.h"

#include <algorithm>

namespace brantor::sim {
namespace {

constexpr long long kMicrosecondsPerSecond = 1000000;
constexpr long long kBitsPerCharacter = 10;

}  // namespace

void Transmitter::Queue(const std::vector<Transmission>& transmissions, int lineBaud) {
    const bool timed = wireTime_ && lineBaud > 0;
    for (const Transmission& transmission : transmissions) {
        // A transmission never starts before the previous one ends.
        const SimTime start = std::max(transmission.at, lineFreeAt_);
        if (transmission.hangUp) {
            // A hang-up takes no wire time.
            pending_.push_back({start, 0, true});
            lineFreeAt_ = start;
            continue;
        }
        const auto characterEnd = [&](std::size_t count) {
            // Without wire time, or with a baud of zero, every character is due at the start.
            if (!timed) return start;
            // At 9600 baud the first character ends 1041 us after the start (10 * 1000000 / 9600,
            // truncated), the third at 3125 us.
            return start + SimTime(static_cast<long long>(count) * kBitsPerCharacter *
                                   kMicrosecondsPerSecond / lineBaud);
        };
        for (std::size_t i = 0; i < transmission.bytes.size(); ++i)
            pending_.push_back({characterEnd(i + 1), transmission.bytes[i], false});
        lineFreeAt_ = characterEnd(transmission.bytes.size());
    }
}

std::optional<SimTime> Transmitter::NextDue() const {
    if (pending_.empty()) return std::nullopt;
    return pending_.front().due;
}

Transmitter::Due Transmitter::TakeDue(SimTime now) {
    Due due;
    while (!pending_.empty() && pending_.front().due <= now) {
        if (pending_.front().hangUp) {
            due.hangUp = true;
            // Everything queued after a hang-up is dropped.
            pending_.clear();
            break;
        }
        due.bytes += pending_.front().byte;
        pending_.pop_front();
    }
    return due;
}

}  // namespace brantor::sim
