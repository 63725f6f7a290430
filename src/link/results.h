#pragma once

#include <cstdint>
#include <optional>

namespace brantor::link {

// How a call on the link ended. Refused means it touched nothing: another transaction was
// waiting, the line was lent to a firmware transfer, or the program is ending.
enum class Outcome { Succeeded, Failed, Refused };

// The two unsigned 16-bit halves of a 32-bit data reply.
struct Halves {
    int high = 0;
    int low = 0;

    bool operator==(const Halves&) const = default;
};

// What a transaction or a parameter read delivers. The value is there only when the instrument
// acknowledged a data reply (or demo mode answered), so nothing can be read from a failed call.
struct TransactResult {
    Outcome outcome = Outcome::Failed;
    std::optional<std::int32_t> value;
    std::optional<Halves> halves;  // "T4" only

    bool Succeeded() const { return outcome == Outcome::Succeeded; }
    explicit operator bool() const { return Succeeded(); }
};

}  // namespace brantor::link
