// The stand-in's instrument fed what a program might send: arbitrary chunks at either speed, at
// times the input chooses, with misbehaviour scripted or not. The frame parser accepts only
// frames as the wire format writes them, and nothing is ever sent before it is due.
//
// Input: a byte of settings (bit 0 the 115200 variant, bit 1 no answer to "TC", bit 2 wire
// time), a byte of stored records, a byte counting faults, a byte per fault choosing it; then
// events: a byte (below 200 a chunk follows: a length byte, then the bytes; 200 and up the time
// passes only) and a byte of time passing, in 20 ms.

#include <array>
#include <string>

#include "faults.h"
#include "fuzz_input.h"
#include "instrument.h"
#include "transmitter.h"
#include "wire_format.h"

namespace {

using namespace brantor;
using namespace std::chrono_literals;
using fuzz::Require;

// The faults by the stand-in's own syntax.
constexpr std::array<const char*, 12> kFaults = {
    "noise", "cut",     "checksum:2", "error:1", "silent:1", "late:40",
    "close", "noise:3", "cut:1",      "error",   "silent",   "late:1500:2"};

std::string Text(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A frame the parser took is the frame as the wire format writes it.
void CheckParsed(const std::string& bytes) {
    const std::size_t start = bytes.find(':');
    const std::size_t end = bytes.find('\n', start);
    if (start == std::string::npos || end == std::string::npos) return;
    const std::string line = bytes.substr(start, end + 1 - start);
    const std::optional<sim::Frame> frame = sim::ParseFrame(line);
    if (!frame) return;
    std::string written =
        ":" + frame->code + sim::HexDigits(frame->parameter, frame->code == "T3" ? 8 : 4);
    written += sim::HexDigits(static_cast<std::uint32_t>(sim::ChecksumFor(written.substr(1))), 2);
    Require(written + "\r\n" == line, "only well-formed frames are taken");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    const std::uint8_t settings = input.Byte();
    sim::InstrumentConfig config;
    config.variant = (settings & 1) != 0 ? sim::Variant::Baud115200 : sim::Variant::Baud9600;
    config.answersTc = (settings & 2) == 0;
    config.storedRecords = input.Byte() % (sim::kSlotCount + 1);
    for (int count = input.Byte() % 4; count > 0; --count) {
        if (const auto fault = sim::ParseFault(kFaults[input.Byte() % kFaults.size()]))
            config.faults.push_back(*fault);
    }
    const int baud = sim::BaudOf(config.variant);
    const int otherBaud = baud == 9600 ? 115200 : 9600;

    sim::Instrument instrument(config);
    sim::Transmitter transmitter((settings & 4) != 0);
    sim::SimTime now{0};
    const auto deliver = [&](const sim::Output& output, int lineBaud) {
        for (const sim::Transmission& sent : output.transmissions)
            Require(sent.at >= now, "nothing is sent before it is due");
        transmitter.Queue(output.transmissions, lineBaud);
        transmitter.TakeDue(now);
    };
    while (!input.Empty()) {
        const std::uint8_t event = input.Byte();
        if (event < 200) {
            // Now and then the program's side runs at the other speed.
            const int lineBaud = event % 16 == 15 ? otherBaud : baud;
            const std::string bytes = Text(input.Chunk());
            CheckParsed(bytes);
            deliver(instrument.Receive(now, lineBaud, bytes), lineBaud);
        }
        now += input.Byte() * 20ms;
        deliver(instrument.Advance(now), baud);
        Require(!instrument.NextWakeUp().has_value(), "the instrument waits only for the line");
    }
    return 0;
}
