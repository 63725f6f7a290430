/*
 * Parses fault texts into Fault values, turns a reply into the transmissions a fault makes of it,
 * and deals faults out one frame at a time. ParseFault splits the text at colons, looks up the
 * kind in kKinds, and reads the optional delay and frame count with ParseCount. Misdeliver shapes
 * a reply by kind, using WithWrongChecksum for checksum faults. FaultScript is a queue whose front
 * fault is counted down per frame.
 */
#include "faults.h"

#include <array>
#include <charconv>
#include <utility>

#include "wire_format.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;

// Neither ":" nor "!": the program drops such a chunk whole when it arrives on its own.
constexpr std::string_view kNoise{"\xFE\x00~#\x7F", 5};
// The pause between the noise burst and the reply that follows it.
constexpr auto kNoiseGap = 30ms;
// Upper bound, inclusive, for the MS of late:MS.
constexpr int kLongestDelayMs = 600000;

// The first field must equal one of these names exactly; case and spacing are not forgiven.
constexpr std::array<std::pair<std::string_view, FaultKind>, 8> kKinds{{
    {"ok", FaultKind::Normal},
    {"noise", FaultKind::Noise},
    {"cut", FaultKind::Cut},
    {"checksum", FaultKind::Checksum},
    {"error", FaultKind::ErrorLine},
    {"silent", FaultKind::Silent},
    {"late", FaultKind::Late},
    {"close", FaultKind::Close},
}};

// The whole field must be a decimal number inside [lowest, highest]; trailing text, a leading '+',
// an empty field or a number too large for int all give nullopt.
std::optional<int> ParseCount(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Empty fields are kept, so "late::3" gives "late", "" and "3". Text without a colon is a single
// field.
std::vector<std::string_view> SplitAtColons(std::string_view faultText) {
    std::vector<std::string_view> fields;
    for (std::size_t colon = faultText.find(':'); colon != std::string_view::npos;
         colon = faultText.find(':')) {
        fields.push_back(faultText.substr(0, colon));
        faultText.remove_prefix(colon + 1);
    }
    fields.push_back(faultText);
    return fields;
}

// Only the two characters before the first CRLF are read as the checksum. They are raised by one,
// wrapping at 0xFF, so "1E\r\n" becomes "1F\r\n". A reply without a CRLF or with non-hex digits
// there goes out unchanged.
std::string WithWrongChecksum(std::string reply) {
    const std::size_t lineEnd = reply.find("\r\n");
    if (lineEnd == std::string::npos || lineEnd < 2) return reply;
    const auto checksum = ParseUpperHex(std::string_view(reply).substr(lineEnd - 2, 2));
    if (!checksum) return reply;
    reply.replace(lineEnd - 2, 2, HexDigits((*checksum + 1) & 0xFF, 2));
    return reply;
}

}  // namespace

std::optional<Fault> ParseFault(std::string_view faultText) {
    const std::vector<std::string_view> fields = SplitAtColons(faultText);
    std::optional<FaultKind> kind;
    for (const auto& [name, candidate] : kKinds)
        if (fields.front() == name) kind = candidate;
    if (!kind) return std::nullopt;

    Fault fault{.kind = *kind, .delay = {}, .frames = std::nullopt};
    std::size_t next = 1;
    // A late fault needs its delay field, within 0..kLongestDelayMs, before any count.
    if (*kind == FaultKind::Late) {
        if (fields.size() < 2) return std::nullopt;
        const auto delay = ParseCount(fields[1], 0, kLongestDelayMs);
        if (!delay) return std::nullopt;
        fault.delay = std::chrono::milliseconds(*delay);
        next = 2;
    }
    // Close takes no fields after its name and always lasts one frame.
    if (*kind == FaultKind::Close) {
        fault.frames = 1;  // a line hangs up once
        return fields.size() == 1 ? std::optional(fault) : std::nullopt;
    }
    // At most one count may follow the kind, or the delay for late.
    if (fields.size() > next + 1) return std::nullopt;
    // Normal service for every frame would leave the faults after it unreachable.
    if (*kind == FaultKind::Normal && fields.size() != next + 1) return std::nullopt;
    if (fields.size() == next + 1) {
        // The count must lie in 1..1000000. Without one, frames stays nullopt and the fault never
        // runs out: "cut:3" lasts three frames, while "late:200" delays every reply by 200 ms.
        fault.frames = ParseCount(fields[next], 1, 1000000);
        if (!fault.frames) return std::nullopt;
    }
    return fault;
}

bool CommandRunsUnder(FaultKind kind) {
    // Under these three kinds the instrument acts as if the frame never reached it, so its state
    // stays as it was.
    return kind != FaultKind::ErrorLine && kind != FaultKind::Silent && kind != FaultKind::Close;
}

std::vector<Transmission> Misdeliver(const Fault& fault, SimTime now, const std::string& reply) {
    std::vector<Transmission> sent;
    // Empty bytes are never queued, so a silent fault, an empty reply, or a cut of a one-byte
    // reply sends nothing.
    const auto send = [&sent](SimTime at, std::string bytes) {
        if (!bytes.empty()) sent.push_back({at, std::move(bytes)});
    };
    switch (fault.kind) {
        case FaultKind::Normal:
            send(now, reply);
            break;
        case FaultKind::Noise:
            send(now, std::string(kNoise));
            send(now + kNoiseGap, reply);
            break;
        case FaultKind::Cut:
            send(now, reply.substr(0, reply.size() / 2));
            break;
        case FaultKind::Checksum:
            send(now, WithWrongChecksum(reply));
            break;
        case FaultKind::ErrorLine:
            send(now, std::string(kErrorLine));
            break;
        case FaultKind::Silent:
            break;
        case FaultKind::Late:
            send(now + fault.delay, reply);
            break;
        case FaultKind::Close:
            // The hang-up is pushed directly, because send would drop it for having no bytes.
            sent.push_back({now, {}, true});
            break;
    }
    return sent;
}

std::optional<Fault> FaultScript::TakeForFrame() {
    if (faults_.empty()) return std::nullopt;
    const Fault fault = faults_.front();
    // Returns the fault as it was before the count-down. A counted fault leaves the queue when it
    // reaches zero, so "cut:2" followed by "silent" cuts frames one and two and silences the rest.
    // An uncounted fault stays at the front for good.
    if (fault.frames && --faults_.front().frames.value() == 0) faults_.pop_front();
    return fault;
}

}  // namespace brantor::sim
