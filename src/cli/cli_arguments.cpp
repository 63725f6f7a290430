/*
 * Turns the words after the program name into one parsed command, or into a usage error with its
 * reason. ParseArguments reads the leading options, then hands the rest to ParseProtocol for the
 * protocol command, which talks to no instrument, or to ParseRequest for the commands that do.
 * Each number passes through ParseNumber and, where a range applies, through NumberIn. Every check
 * returns the first error it meets, and nothing after it is parsed. 32-bit arguments accept both
 * the signed and the unsigned range, and As32Bits folds them into the same bits.
 */
#include "cli/cli_arguments.h"

#include <algorithm>
#include <limits>

namespace brantor::cli {
namespace {

// The ranges are held in long long so that the whole signed and unsigned 32-bit span, -2147483648
// to 4294967295, fits in one comparison.
constexpr long long kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr long long kMaxUnsigned32 = std::numeric_limits<std::uint32_t>::max();
constexpr long long kMaxAddress = 65535;
constexpr long long kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr long long kMaxUnsigned16 = std::numeric_limits<std::uint16_t>::max();

// Both bounds are inclusive: a number equal to min or max is accepted.
struct Range {
    long long min;
    long long max;
};

constexpr Range kAny32{kMin32, kMaxUnsigned32};  // signed, or the unsigned bit pattern
constexpr Range kAddressRange{0, kMaxAddress};
// 16-bit values may be written signed or as the unsigned pattern, -32768..65535. They pass through
// As32Bits unchanged, since every such number fits in 32 bits.
constexpr Range kValue16{kMin16, kMaxUnsigned16};
// The instrument's memory slots.
constexpr Range kSlotRange{0, 99};

// True only for one or more digits of the base. Letters a-f in either case count only in base 16,
// so "1F" fails in decimal. An empty view fails, so "-" or "0x" on its own is no number.
bool AllDigits(QStringView digits, int base) {
    if (digits.isEmpty()) return false;
    for (QChar c : digits) {
        const bool decimal = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!decimal && !(base == 16 && hex)) return false;
    }
    return true;
}

// A number from the command line, or the reason it cannot be one.
std::variant<long long, UsageError> NumberIn(const QString& name, const QString& text,
                                             Range range) {
    // Syntax is checked before range. So "abc" gets the not-a-number text, and 70000 for ADDR gets
    // "ADDR must be 0..65535: 70000".
    const std::optional<long long> number = ParseNumber(text);
    if (!number) return UsageError{QStringLiteral("%1 is not a number: %2").arg(name, text)};
    if (*number < range.min || *number > range.max)
        return UsageError{QStringLiteral("%1 must be %2..%3: %4")
                              .arg(name)
                              .arg(range.min)
                              .arg(range.max)
                              .arg(text)};
    return *number;
}

// Values above the signed range stand for their 32-bit pattern (0xFFFFFFFF is -1).
std::int32_t As32Bits(long long number) {
    // The number goes through uint32 so that the cut to 32 bits keeps the bit pattern: 4294967295
    // becomes -1, and 2147483648 (0x80000000) becomes -2147483648. Numbers already in the signed
    // range come out unchanged. Callers check the range first, so no higher bits are dropped.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

// The protocol's own arguments; language holds a --lang given before the command.
std::variant<ProtocolRequest, UsageError> ParseProtocol(const QStringList& args,
                                                        std::optional<int> language) {
    const UsageError usage{
        QStringLiteral("usage: protocol PROFILE.hed [--csv FILE] [--pdf FILE] [--lang 1|2]")};
    // The profile comes first; a leading option or an empty word means it is missing.
    if (args.isEmpty() || args[0].isEmpty() || args[0].startsWith(QLatin1String("--")))
        return usage;
    ProtocolRequest request{args[0], {}, {}, language};
    // Options come in pairs, option then value, so the index steps by two.
    for (qsizetype next = 1; next < args.size(); next += 2) {
        const QString& option = args[next];
        // This runs before the option is recognised, so an unknown option as the last word is
        // reported as needing a value rather than with the usage text.
        if (next + 1 == args.size() || args[next + 1].isEmpty())
            return UsageError{QStringLiteral("%1 needs a value").arg(option)};
        const QString& value = args[next + 1];
        // Points at the field to fill for --csv or --pdf, so both share the duplicate check below.
        std::optional<QString>* file = option == QLatin1String("--csv")   ? &request.csvFile
                                       : option == QLatin1String("--pdf") ? &request.pdfFile
                                                                          : nullptr;
        if (file) {
            if (*file) return UsageError{QStringLiteral("%1 given twice").arg(option)};
            *file = value;
        } else if (option == QLatin1String("--lang")) {
            // A --lang given before the command has already filled language, so a second one here
            // also counts as given twice.
            if (request.language) return UsageError{QStringLiteral("--lang given twice")};
            const std::optional<long long> number = ParseNumber(value);
            // A missing number compares unequal to both, so text that is no number fails here, and
            // the dereference below is reached only for 1 or 2. Hex forms such as 0x2 also pass.
            if (number != 1 && number != 2)
                return UsageError{QStringLiteral("--lang must be 1 or 2: %1").arg(value)};
            request.language = static_cast<int>(*number);
        } else {
            return usage;
        }
    }
    // Options alone are not enough: at least one output file must be named.
    if (!request.csvFile && !request.pdfFile)
        return UsageError{QStringLiteral("protocol needs --csv FILE or --pdf FILE")};
    return request;
}

// words holds the command word followed by its arguments. The caller passes at least one word,
// which front() needs.
std::variant<Request, UsageError> ParseRequest(const QStringList& words) {
    const QString& command = words.front();
    const QStringList args = words.mid(1);

    if (command == QLatin1String("transact")) {
        if (args.size() < 2 || args.size() > 3)
            return UsageError{QStringLiteral("usage: transact CODE PARAM [DEMOVALUE]")};
        const QString& code = args[0];
        // Exactly two characters from '!' to '~'. A space, a control character or anything beyond
        // ASCII fails.
        const bool printable =
            code.size() == 2 && std::all_of(code.begin(), code.end(), [](QChar c) {
                return c.unicode() > u' ' && c.unicode() < 0x7F;
            });
        if (!printable)
            return UsageError{QStringLiteral("CODE must be two characters: %1").arg(code)};
        const auto parameter = NumberIn(QStringLiteral("PARAM"), args[1], kAny32);
        if (const auto* error = std::get_if<UsageError>(&parameter)) return *error;
        // The code goes on as Latin-1 bytes, which the check above limits to ASCII. The demo value
        // stays 0 unless a third argument gives one.
        TransactRequest request{code.toLatin1(), As32Bits(std::get<long long>(parameter)), 0};
        if (args.size() == 3) {
            const auto demoValue = NumberIn(QStringLiteral("DEMOVALUE"), args[2], kAny32);
            if (const auto* error = std::get_if<UsageError>(&demoValue)) return *error;
            request.demoValue = As32Bits(std::get<long long>(demoValue));
        }
        return request;
    }

    if (command == QLatin1String("newest")) {
        if (!args.isEmpty()) return UsageError{QStringLiteral("usage: newest")};
        return RecordRequest{true, 0};
    }
    if (command == QLatin1String("record")) {
        if (args.size() != 1) return UsageError{QStringLiteral("usage: record SLOT")};
        const auto slot = NumberIn(QStringLiteral("SLOT"), args[0], kSlotRange);
        if (const auto* error = std::get_if<UsageError>(&slot)) return *error;
        return RecordRequest{false, static_cast<int>(std::get<long long>(slot))};
    }

    if (command == QLatin1String("readout")) {
        if (args.isEmpty()) return ReadoutRequest{};
        // Any other shape fails with the usage text, including --csv with an empty name or extra
        // words.
        if (args.size() != 2 || args[0] != QLatin1String("--csv") || args[1].isEmpty())
            return UsageError{QStringLiteral("usage: readout [--csv FILE]")};
        return ReadoutRequest{args[1]};
    }
    if (command == QLatin1String("erase")) {
        // Only the exact list of one word, --yes, passes. No argument, extra words or any other
        // spelling fail.
        if (args != QStringList{QStringLiteral("--yes")})
            return UsageError{
                QStringLiteral("usage: erase --yes (it clears all 100 slots of the instrument)")};
        return EraseRequest{};
    }

    // The remaining commands share one path: the suffix picks the width, and the argument count
    // tells read from write.
    const bool read = command == QLatin1String("read16") || command == QLatin1String("read32");
    const bool write = command == QLatin1String("write16") || command == QLatin1String("write32");
    if (!read && !write) return UsageError{QStringLiteral("unknown command: %1").arg(command)};
    // Reached only for the four names above, so the suffix is always 16 or 32.
    const Width width = command.endsWith(QLatin1String("16")) ? Width::Bits16 : Width::Bits32;
    if (read && args.size() != 1) return UsageError{QStringLiteral("usage: %1 ADDR").arg(command)};
    if (write && args.size() != 2)
        return UsageError{QStringLiteral("usage: %1 ADDR VALUE").arg(command)};

    const auto address = NumberIn(QStringLiteral("ADDR"), args[0], kAddressRange);
    if (const auto* error = std::get_if<UsageError>(&address)) return *error;
    // The range check keeps the address within 0..65535, so the cast to int cannot overflow.
    const int addressValue = static_cast<int>(std::get<long long>(address));
    if (read) return ReadRequest{width, addressValue};

    // The value range follows the width: write16 rejects 70000, while write32 accepts it.
    const auto value =
        NumberIn(QStringLiteral("VALUE"), args[1], width == Width::Bits16 ? kValue16 : kAny32);
    if (const auto* error = std::get_if<UsageError>(&value)) return *error;
    return WriteRequest{width, addressValue, As32Bits(std::get<long long>(value))};
}

}  // namespace

// Accepts an optional leading '-', then an optional "0x" in either case, then digits. "+5", " 5",
// "--5" and "0x-5" all fail. Example: "-0x1F" sets base 16, leaves "1F" with magnitude 31, and
// yields -31.
std::optional<long long> ParseNumber(const QString& text) {
    QStringView rest(text);
    const bool negative = rest.startsWith(u'-');
    if (negative) rest = rest.mid(1);
    int base = 10;
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    if (!AllDigits(rest, base)) return std::nullopt;
    bool ok = false;
    const long long magnitude = rest.toLongLong(&ok, base);
    if (!ok) return std::nullopt;  // too many digits
    return negative ? -magnitude : magnitude;
}

// Options are read up to the first word that does not start with "--"; that word is the command.
// --help and --version return at once, before any later word is checked, even a faulty one.
ParseResult ParseArguments(const QStringList& arguments) {
    CliCommand command;
    qsizetype next = 0;
    for (; next < arguments.size() && arguments[next].startsWith(QLatin1String("--")); ++next) {
        const QString& option = arguments[next];
        if (option == QLatin1String("--help")) return HelpRequest{};
        if (option == QLatin1String("--version")) return VersionRequest{};
        if (option == QLatin1String("--demo") || option == QLatin1String("--verbose")) {
            // Both flags share one duplicate check through a reference to the flag being set.
            bool& flag = option == QLatin1String("--demo") ? command.demo : command.verbose;
            if (flag) return UsageError{QStringLiteral("%1 given twice").arg(option)};
            flag = true;
            continue;
        }
        const bool port = option == QLatin1String("--port");
        if (!port && option != QLatin1String("--lang"))
            return UsageError{QStringLiteral("unknown option: %1").arg(option)};
        // Steps past the option onto its value, so the loop's increment then moves past the value.
        if (++next == arguments.size())
            return UsageError{QStringLiteral("%1 needs a value").arg(option)};
        const QString& value = arguments[next];
        // The duplicate is checked before the value, so a second --port is refused even when its
        // value would be valid.
        if ((port && command.device) || (!port && command.language))
            return UsageError{QStringLiteral("%1 given twice").arg(option)};
        if (port) {
            if (value.isEmpty()) return UsageError{QStringLiteral("--port needs a device")};
            command.device = value;
        } else {
            const std::optional<long long> language = ParseNumber(value);
            if (language != 1 && language != 2)
                return UsageError{QStringLiteral("--lang must be 1 or 2: %1").arg(value)};
            command.language = static_cast<int>(*language);
        }
    }
    // Checked after all options, so the order of --demo and --port does not matter.
    if (command.demo && command.device)
        return UsageError{QStringLiteral("--demo talks to no port; leave out --port")};
    if (next == arguments.size()) return UsageError{QStringLiteral("no command given")};

    // protocol reads the options after its name itself; only a --lang given before it is carried
    // over.
    if (arguments[next] == QLatin1String("protocol")) {
        // The conditional names the first conflicting option, in the order --port, --demo,
        // --verbose.
        if (command.device || command.demo || command.verbose)
            return UsageError{QStringLiteral("protocol talks to no instrument: leave out %1")
                                  .arg(command.device ? QStringLiteral("--port")
                                       : command.demo ? QStringLiteral("--demo")
                                                      : QStringLiteral("--verbose"))};
        auto protocol = ParseProtocol(arguments.mid(next + 1), command.language);
        if (auto* error = std::get_if<UsageError>(&protocol)) return *error;
        return std::get<ProtocolRequest>(std::move(protocol));
    }
    // ParseRequest receives the command word as well as its arguments.
    auto request = ParseRequest(arguments.mid(next));
    if (auto* error = std::get_if<UsageError>(&request)) return *error;
    command.request = std::get<Request>(std::move(request));
    return command;
}

// The help text. Its commands, ranges and output lines describe ParseRequest, ParseProtocol and
// the lines printed by cli_run, and must be kept in step with them.
QString UsageText() {
    return QStringLiteral(
        "usage: brantor-cli [--port DEVICE] [--demo] [--lang 1|2] [--verbose] COMMAND ARGS\n"
        "  transact CODE PARAM [DEMOVALUE]   one transaction\n"
        "  read16 ADDR | read32 ADDR          read a parameter of the instrument\n"
        "  write16 ADDR VALUE | write32 ADDR VALUE\n"
        "                                     write enable (T8), the write, end of writes (T7)\n"
        "  newest | record SLOT               a stored measurement: the newest, or slot 0..99\n"
        "  readout [--csv FILE]               every stored measurement, slot 99 down to 0, as\n"
        "                                     lines, or as a CSV file (Windows-1252, CR LF, ';')\n"
        "  erase --yes                        clear all 100 slots of the instrument's memory\n"
        "  protocol PROFILE.hed [--csv FILE] [--pdf FILE] [--lang 1|2]\n"
        "                                     the test protocol of a profile as the export file\n"
        "                                     and/or printed into a PDF file; no instrument\n"
        "options:\n"
        "  --port DEVICE   open this device instead of the stored port number\n"
        "  --demo          answer without an instrument; parameters live in the settings store\n"
        "  --lang 1|2      German or English texts (default: the stored language)\n"
        "  --verbose       the link's traffic (frames, replies, time-outs, port events) on stderr\n"
        "  --help          show this text\n"
        "  --version       print the version\n"
        "numbers: decimal or hex (0x1F), either may be negative; ADDR 0..65535\n"
        "prints \"ok [value=V] [high=H low=L] baud=B\" with what the reply carried (exit 0),\n"
        "for a measurement its fields as \"slot=N value=V ... empty=0|1\",\n"
        "for readout one such line per measurement, or with --csv \"ok records=N baud=B\",\n"
        "for erase \"ok erased=100 baud=B\",\n"
        "for protocol \"ok csv=FILE measurements=N\" and \"ok pdf=FILE measurements=N\",\n"
        "or \"fail error=TEXT\" (exit 1); a slot that stopped a readout or an erase is named\n"
        "on stderr\n");
}

}  // namespace brantor::cli
