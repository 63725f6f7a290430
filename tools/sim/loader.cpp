/*
 * Plays the boot loader through a small state machine. Advance drives the timed part: the first
 * call sends the power-up garbage, and later calls send every ready character that has fallen due.
 * Receive first brings that timeline up to the present, then feeds each received character to
 * Take. Take moves on from awaiting the echo, to collecting erase-code digits, to programming. In
 * programming, TakeRecordCharacter gathers Intel HEX records one character at a time, answers bad
 * ones with "!" and appends the data of good data records to the output's image data.
 */
#include "loader.h"

#include <optional>

#include "wire/instrument_constants.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;

// No ready character and no ":" among them, so the program cannot mistake them.
constexpr std::string_view kPowerUpGarbage{"\x00\xF8\x80\xFF", 4};
constexpr SimTime kFirstReady = 500ms;
constexpr SimTime kReadyInterval = 200ms;
constexpr char kRefused = '!';
constexpr char kEraseStarted = ':';
constexpr char kRecordStart = ':';
constexpr int kDataRecord = 0x00;

// Upper- and lower-case hex digits are both accepted; any other character gives nullopt.
std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// Index 0 is the byte-count field, read from the two characters right after ":". The record must
// already hold at least 3 + 2 * index characters.
std::optional<int> ByteAt(std::string_view record, std::size_t index) {
    const auto high = HexValue(record[1 + 2 * index]);
    const auto low = HexValue(record[2 + 2 * index]);
    if (!high || !low) return std::nullopt;
    return *high << 4 | *low;
}

// Characters of a whole record: ":" count(2) address(4) type(2) data(2 per byte) checksum(2).
std::size_t RecordLength(int byteCount) {
    // For example, a record of 16 data bytes is 11 + 32 = 43 characters long.
    return 11 + 2 * static_cast<std::size_t>(byteCount);
}

// The data bytes of a complete record, or nullopt when a digit is bad or the checksum is wrong.
std::optional<std::string> RecordBytes(std::string_view record) {
    // The count covers every byte after ":", including count, address, type and checksum. A
    // 43-character record gives 21 bytes: 1 + 2 + 1 + 16 + 1.
    const std::size_t byteCount = (record.size() - 1) / 2;
    std::string bytes;
    int sum = 0;
    for (std::size_t i = 0; i < byteCount; ++i) {
        const auto value = ByteAt(record, i);
        if (!value) return std::nullopt;
        sum += *value;
        bytes.push_back(static_cast<char>(*value));
    }
    // Intel HEX checksum rule: all bytes of the record, checksum included, add up to a multiple of
    // 256.
    if (sum % 256 != 0) return std::nullopt;
    return bytes;
}

void Send(Output& output, SimTime at, std::string bytes) {
    output.transmissions.push_back({at, std::move(bytes)});
}

}  // namespace

Output Loader::Advance(SimTime now) {
    Output output;
    if (stage_ == Stage::SwitchedOff) {
        // Only the first call after construction finds the loader switched off, so the garbage is
        // sent once.
        Send(output, now, std::string(kPowerUpGarbage));
        stage_ = Stage::AwaitingEcho;
        nextReadyAt_ = now + kFirstReady;
    }
    // Catches up every ready character that has fallen due by now. Each is stamped with its own
    // scheduled time rather than with now. The loop stops as soon as the echo has moved the stage
    // on.
    for (; stage_ == Stage::AwaitingEcho && nextReadyAt_ <= now; nextReadyAt_ += kReadyInterval)
        Send(output, nextReadyAt_, std::string(1, wire::LoaderReadyChar));
    return output;
}

std::optional<SimTime> Loader::NextWakeUp() const {
    // Time 0 makes the first wake-up due at once, so the garbage goes out straight away.
    if (stage_ == Stage::SwitchedOff) return SimTime{0};
    if (stage_ == Stage::AwaitingEcho) return nextReadyAt_;
    return std::nullopt;
}

Output Loader::Receive(SimTime now, int, std::string_view bytes) {
    // Advancing first puts overdue ready characters ahead of any answer. It also leaves the stage
    // past SwitchedOff before the received characters are taken.
    Output output = Advance(now);
    for (const char c : bytes) Take(c, now, output);
    return output;
}

void Loader::Take(char c, SimTime now, Output& output) {
    switch (stage_) {
        case Stage::SwitchedOff:
            return;
        case Stage::AwaitingEcho:
            if (c == wire::LoaderReadyChar) stage_ = Stage::AwaitingEraseCode;
            return;
        case Stage::AwaitingEraseCode:
            // Characters that are not digits are ignored without an answer.
            if (c < '0' || c > '9') return;
            eraseCode_ += c;
            if (eraseCode_.size() < wire::LoaderEraseCode.size()) return;
            if (eraseCode_ == wire::LoaderEraseCode) {
                Send(output, now, std::string(1, kEraseStarted));
                erasedAt_ = now + config_.eraseTime;
                stage_ = Stage::Programming;
            } else {
                Send(output, now, std::string(1, kRefused));
            }
            // The digits are cleared after a wrong code as well, so the program may send the code
            // again.
            eraseCode_.clear();
            return;
        case Stage::Programming:
            TakeRecordCharacter(c, now, output);
            return;
    }
}

void Loader::TakeRecordCharacter(char c, SimTime now, Output& output) {
    if (record_.empty()) {
        if (c == kRecordStart) {
            // A record that starts before erasing has finished is refused once. Its remaining
            // characters, up to the next ":", then draw no answer.
            skippingRecord_ = now < erasedAt_;
            if (skippingRecord_)
                Send(output, now, std::string(1, kRefused));
            else
                record_ = c;
        } else if (!skippingRecord_) {
            // A stray character between records is refused, except while the rest of a refused
            // record is being passed over.
            Send(output, now, std::string(1, kRefused));
        }
        return;
    }
    record_ += c;
    // Waits for ":" and the two count digits before the full length can be known.
    if (record_.size() < 3) return;
    const auto byteCount = ByteAt(record_, 0);
    // When the count digits are bad, the length is unknown, so the record is refused and the rest
    // of it is skipped.
    if (!byteCount) {
        Send(output, now, std::string(1, kRefused));
        record_.clear();
        skippingRecord_ = true;
        return;
    }
    if (record_.size() < RecordLength(*byteCount)) return;
    const auto bytes = RecordBytes(record_);
    if (!bytes) {
        Send(output, now, std::string(1, kRefused));
    } else if ((*bytes)[3] == kDataRecord) {
        // The data starts at byte 4. The record's address is not used: data is appended in the
        // order the records arrive.
        output.imageData += bytes->substr(4, static_cast<std::size_t>(*byteCount));
    }
    record_.clear();
}

}  // namespace brantor::sim
