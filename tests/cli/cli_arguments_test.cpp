/*
 * Checks the command-line parser against a table of argument lines: each must give the expected
 * ParseResult alternative, an equal command when valid and a non-empty reason when not. Further
 * tests pin the exact wording of some reasons and the number syntax ParseNumber accepts, decimal
 * or 0x hexadecimal with an optional leading minus.
 */
#include <gtest/gtest.h>

#include "cli/cli_arguments.h"

namespace brantor::cli {
namespace {

struct ParseCase {
    // Split with SkipEmptyParts, so "" gives an empty argument list.
    const char* arguments;  // split at spaces
    ParseResult expected;
};

// No port, demo off, no language, and the last field of CliCommand left at its default.
CliCommand Plain(Request request) {
    return CliCommand{{}, false, {}, std::move(request)};
}

// The reason stays empty here because errors are compared by alternative only, with the actual
// reason checked for being non-empty.
UsageError Usage() {
    return UsageError{};
}

// A 32-bit parameter takes -2147483648..4294967295 and wraps the upper half, so 0xFFFFFFFF and
// 4294967295 both give -1; read16 addresses end at 65535; write16 keeps 0xFFFF as 65535. Options
// come before the command, each at most once, and --demo excludes --port. protocol takes --lang
// before or after its file but not both, and refuses --demo and --port. --version wins over the
// rest of the line; record takes 0..99.
const ParseCase kCases[] = {
    // transact
    {"transact TB 0", Plain(TransactRequest{"TB", 0, 0})},
    {"transact TB 0 16", Plain(TransactRequest{"TB", 0, 16})},
    {"transact A1 0x00C8", Plain(TransactRequest{"A1", 200, 0})},
    {"transact T3 -1", Plain(TransactRequest{"T3", -1, 0})},
    {"transact T3 0xFFFFFFFF", Plain(TransactRequest{"T3", -1, 0})},
    {"transact T3 4294967295", Plain(TransactRequest{"T3", -1, 0})},
    {"transact T3 -0x80000000", Plain(TransactRequest{"T3", INT32_MIN, 0})},
    {"transact T9 1 -0x10", Plain(TransactRequest{"T9", 1, -16})},
    {"transact T3 0x100000000", Usage()},
    {"transact T3 -2147483649", Usage()},
    {"transact TB 0 99999999999999999999", Usage()},
    {"transact TBX 0", Usage()},
    {"transact T 0", Usage()},
    {"transact TB", Usage()},
    {"transact TB 0 1 2", Usage()},
    {"transact TB zz", Usage()},
    {"transact TB 0x", Usage()},
    {"transact TB -", Usage()},
    {"transact TB 1.5", Usage()},
    {"transact TB +1", Usage()},
    {"transact TB 1e3", Usage()},
    {"transact TB --1", Usage()},
    {"transact Tä 0", Usage()},
    // reads
    {"read16 31", Plain(ReadRequest{Width::Bits16, 31})},
    {"read32 0x6E", Plain(ReadRequest{Width::Bits32, 110})},
    {"read16 65535", Plain(ReadRequest{Width::Bits16, 65535})},
    {"read16 65536", Usage()},
    {"read16 -1", Usage()},
    {"read16", Usage()},
    {"read16 1 2", Usage()},
    {"read8 1", Usage()},
    // writes
    {"write16 34 828", Plain(WriteRequest{Width::Bits16, 34, 828})},
    {"write16 34 -32768", Plain(WriteRequest{Width::Bits16, 34, -32768})},
    {"write16 34 0xFFFF", Plain(WriteRequest{Width::Bits16, 34, 65535})},
    {"write16 34 65536", Usage()},
    {"write16 34 -32769", Usage()},
    {"write32 110 0xFFFFFFFF", Plain(WriteRequest{Width::Bits32, 110, -1})},
    {"write32 110 -2147483648", Plain(WriteRequest{Width::Bits32, 110, INT32_MIN})},
    {"write32 110", Usage()},
    {"write16 x 1", Usage()},
    // options
    {"--port /dev/ttyUSB0 read16 1",
     CliCommand{"/dev/ttyUSB0", false, {}, ReadRequest{Width::Bits16, 1}}},
    {"--demo --lang 2 transact TB 0 16", CliCommand{{}, true, 2, TransactRequest{"TB", 0, 16}}},
    {"--verbose --demo read16 1", CliCommand{{}, true, {}, ReadRequest{Width::Bits16, 1}, true}},
    {"--lang 1 --port /dev/pts/3 read32 31",
     CliCommand{"/dev/pts/3", false, 1, ReadRequest{Width::Bits32, 31}}},
    {"--help", HelpRequest{}},
    {"--version", VersionRequest{}},
    {"--demo --version read16 1", VersionRequest{}},  // whatever else the line holds
    {"--lang 3 read16 1", Usage()},
    {"--lang 0 read16 1", Usage()},
    {"--lang de read16 1", Usage()},
    {"--lang", Usage()},
    {"--port", Usage()},
    {"--port a --port b read16 1", Usage()},
    {"--demo --demo read16 1", Usage()},
    {"--verbose --verbose read16 1", Usage()},
    {"--demo --port /dev/ttyS0 read16 1", Usage()},
    {"--loud read16 1", Usage()},  // no such option
    {"newest", Plain(RecordRequest{true, 0})},
    {"record 0", Plain(RecordRequest{false, 0})},
    {"record 99", Plain(RecordRequest{false, 99})},
    {"record 100", Usage()},
    {"record -1", Usage()},
    {"record", Usage()},
    {"newest 3", Usage()},
    // the whole memory
    {"readout", Plain(ReadoutRequest{})},
    {"readout --csv out.csv", Plain(ReadoutRequest{"out.csv"})},
    {"--demo --lang 2 readout --csv /tmp/a;b.csv",
     CliCommand{{}, true, 2, ReadoutRequest{"/tmp/a;b.csv"}}},
    {"--port /dev/pts/3 erase --yes", CliCommand{"/dev/pts/3", false, {}, EraseRequest{}}},
    {"readout --csv", Usage()},
    {"readout out.csv", Usage()},
    {"readout --csv a.csv b.csv", Usage()},
    {"readout 5", Usage()},
    {"readout --yes", Usage()},
    {"erase", Usage()},  // never without the confirmation
    {"erase --yes --yes", Usage()},
    {"erase --yes 5", Usage()},
    {"erase -y", Usage()},
    {"erase 5", Usage()},
    // the protocol of a profile
    {"protocol /p/CB7.hed --csv out.csv", ProtocolRequest{"/p/CB7.hed", "out.csv", {}, {}}},
    {"protocol CB7.hed --pdf a.pdf --csv b", ProtocolRequest{"CB7.hed", "b", "a.pdf", {}}},
    {"protocol CB7.hed --csv out --lang 2", ProtocolRequest{"CB7.hed", "out", {}, 2}},
    {"--lang 1 protocol CB7.hed --pdf x", ProtocolRequest{"CB7.hed", {}, "x", 1}},
    {"--lang 1 protocol CB7.hed --pdf x --lang 2", Usage()},
    {"--demo protocol CB7.hed --pdf x", Usage()},
    {"--port /dev/pts/3 protocol CB7.hed --pdf x", Usage()},
    {"protocol CB7.hed", Usage()},
    {"protocol --csv out", Usage()},
    {"protocol CB7.hed --csv", Usage()},
    {"protocol CB7.hed --csv a --csv b", Usage()},
    {"protocol CB7.hed --lang 3 --csv a", Usage()},
    {"protocol CB7.hed --xls a", Usage()},
    {"--yes erase", Usage()},      // no option of the program
    {"read16 1 --demo", Usage()},  // options come before the command
    {"--demo", Usage()},
    {"", Usage()},
    {"frobnicate 1", Usage()},
};

TEST(CliArguments, ParsesEveryCase) {
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(c.arguments);
        const ParseResult result =
            ParseArguments(QString::fromUtf8(c.arguments).split(' ', Qt::SkipEmptyParts));
        // ASSERT ends the whole test at the first wrong alternative; the trace above names its
        // argument line.
        ASSERT_EQ(result.index(), c.expected.index());
        // The wording is not compared here; UsageErrorSaysWhatIsWrong pins it for a few lines.
        if (std::holds_alternative<UsageError>(result))
            EXPECT_FALSE(std::get<UsageError>(result).reason.isEmpty());
        else
            EXPECT_EQ(result, c.expected);
    }
}

TEST(CliArguments, UsageErrorSaysWhatIsWrong) {
    const auto reasonOf = [](const char* arguments) {
        // std::get throws if a line unexpectedly parses, and the test fails with that exception.
        const ParseResult result = ParseArguments(QString::fromUtf8(arguments).split(' '));
        return std::get<UsageError>(result).reason;
    };
    EXPECT_EQ(reasonOf("read16 70000"), "ADDR must be 0..65535: 70000");
    EXPECT_EQ(reasonOf("transact TB abc"), "PARAM is not a number: abc");
    EXPECT_EQ(reasonOf("transact TBX 0"), "CODE must be two characters: TBX");
    // 0x1FFFFFFFF lies above 4294967295, the top of the range the reason names.
    EXPECT_EQ(reasonOf("write32 1 0x1FFFFFFFF"),
              "VALUE must be -2147483648..4294967295: 0x1FFFFFFFF");
    EXPECT_EQ(reasonOf("format 1"), "unknown command: format");
    EXPECT_EQ(reasonOf("erase"), "usage: erase --yes (it clears all 100 slots of the instrument)");
    EXPECT_EQ(reasonOf("readout --csv"), "usage: readout [--csv FILE]");
    EXPECT_EQ(reasonOf("--lang 5 read16 1"), "--lang must be 1 or 2: 5");
    EXPECT_EQ(reasonOf("protocol CB7.hed"), "protocol needs --csv FILE or --pdf FILE");
}

TEST(CliArguments, Numbers) {
    // No trimming, so "1 " fails; a minus is allowed only before the 0x prefix; "007" is decimal
    // 7, not octal.
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-0x10", -16},
        {"-42", -42},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"x1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x-1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseNumber(QString::fromUtf8(text)), expected);
    }
}

}  // namespace
}  // namespace brantor::cli
