#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace brantor::cli {

enum class Width { Bits16, Bits32 };

// transact CODE PARAM [DEMOVALUE]
struct TransactRequest {
    QByteArray code;
    std::int32_t parameter = 0;
    std::int32_t demoValue = 0;
    bool operator==(const TransactRequest&) const = default;
};

// read16 ADDR | read32 ADDR
struct ReadRequest {
    Width width = Width::Bits16;
    int address = 0;
    bool operator==(const ReadRequest&) const = default;
};

// write16 ADDR VALUE | write32 ADDR VALUE
struct WriteRequest {
    Width width = Width::Bits16;
    int address = 0;
    std::int32_t value = 0;
    bool operator==(const WriteRequest&) const = default;
};

// newest | record SLOT
struct RecordRequest {
    bool newest = true;
    int slot = 0;  // 0..99, when not the newest
    bool operator==(const RecordRequest&) const = default;
};

// readout [--csv FILE]: every slot that holds a measurement, from slot 99 down
struct ReadoutRequest {
    std::optional<QString> csvFile;  // a CSV file instead of lines on standard output
    bool operator==(const ReadoutRequest&) const = default;
};

// erase --yes: all 100 slots; the confirmation is part of the command, as nobody is asked
struct EraseRequest {
    bool operator==(const EraseRequest&) const = default;
};

// protocol PROFILE.hed [--csv FILE] [--pdf FILE] [--lang 1|2]: the test protocol of a profile,
// exported or printed into a PDF file (at least one of the two); talks to no instrument
struct ProtocolRequest {
    QString profile;
    std::optional<QString> csvFile;
    std::optional<QString> pdfFile;
    std::optional<int> language;  // --lang, before the command or among its options
    bool operator==(const ProtocolRequest&) const = default;
};

// The commands that end in one outcome line.
using OutcomeRequest = std::variant<TransactRequest, ReadRequest, WriteRequest, RecordRequest>;
// The commands that talk to the instrument.
using Request = std::variant<TransactRequest, ReadRequest, WriteRequest, RecordRequest,
                             ReadoutRequest, EraseRequest>;

struct CliCommand {
    std::optional<QString> device;  // --port: this device instead of the stored port number
    bool demo = false;
    std::optional<int> language;  // --lang; otherwise the stored language
    Request request;
    bool verbose = false;  // --verbose: the link's traffic log on standard error
    bool operator==(const CliCommand&) const = default;
};

struct HelpRequest {
    bool operator==(const HelpRequest&) const = default;
};

struct VersionRequest {
    bool operator==(const VersionRequest&) const = default;
};

struct UsageError {
    QString reason;
    bool operator==(const UsageError&) const = default;
};

using ParseResult =
    std::variant<CliCommand, ProtocolRequest, HelpRequest, VersionRequest, UsageError>;

// The arguments after the program name. Options come before the command, so that a negative
// number among the command's arguments is never taken for one.
ParseResult ParseArguments(const QStringList& arguments);

// Decimal or hex ("0x1F"), either with a leading "-"; nothing else, no spaces.
std::optional<long long> ParseNumber(const QString& text);

QString UsageText();

}  // namespace brantor::cli
