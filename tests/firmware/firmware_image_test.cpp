// Reading and checking a firmware image before anything of it is sent.

#include <gtest/gtest.h>

#include "firmware/firmware_image.h"
#include "firmware_printers.h"

namespace brantor::firmware {
namespace {

// Sound records: 8 data bytes at 0000 (27 characters), 16 at 0100 (43 characters).
const QByteArray kShortData = ":080000000102030405060708D4";
const QByteArray kLongData = ":10010000000102030405060708090A0B0C0D0E0F77";
const QByteArray kStartAddress = ":0400000500000100F6";  // type 05: no data
// Sound, yet not the stop line: in an image with no stop line it is passed on like any other
// record.
const QByteArray kEndOfFile = ":00000001FF";

TEST(ImageLines, SplitAtLineFeedsWithOneCarriageReturnDropped) {
    struct Case {
        QByteArray file;
        QList<QByteArray> lines;
    };
    // Only LF splits. A single CR right before it is dropped, so "a\r\r\n" keeps one CR and a lone
    // CR stays inside the line. A final LF opens no further line, but an LF alone still yields one
    // empty line.
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\r\n", {"a\r"}},
        {"a\rb\n", {"a\rb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(ImageLines(c.file), c.lines);
    }
}

TEST(StopLineIndex, FirstLineHoldingTheStopRecordInAnyCase) {
    struct Case {
        QList<QByteArray> lines;
        std::optional<qsizetype> index;
    };
    // The stop record is searched as text anywhere in a line, with hex digits in either case. The
    // first line holding it wins, and a record missing its last digit does not match.
    const Case cases[] = {
        {{kShortData, kEndOfFile}, std::nullopt},
        {{}, std::nullopt},
        {{kShortData, ":020000040020DA", ":020000040020DA"}, 1},
        {{kShortData, kLongData, ":020000040020da"}, 2},
        {{"xx:020000040020DAyy"}, 0},
        {{":020000040020D"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        EXPECT_EQ(StopLineIndex(c.lines), c.index);
    }
}

TEST(IsSoundRecord, ChecksStartDigitsCountTypeAndChecksum) {
    struct Case {
        QByteArrayView line;
        bool sound;
    };
    // The accepted types here are 00, 01, 04 and 05, while 06 is refused. A trailing CR makes the
    // line unsound, so the CR must be stripped before checking, as ImageLines does.
    const Case cases[] = {
        {kShortData, true},
        {kLongData, true},
        {kEndOfFile, true},
        {kStartAddress, true},
        {":020000040020DA", true},
        {":04001000deadbeefb4", true},
        {":04001000DeAdBeEfB4", true},
        {":0000000000", true},           // a data record without data
        {":04001000DEADBEEFB5", false},  // checksum off by one
        {":04001000DEADBEEFB", false},   // odd number of digits
        {":05001000DEADBEEFB3", false},  // count says 5, the line holds 4 (checksum fits)
        {":0400000600000100F5", false},  // record type 06
        {":04001000DEADBEGFB4", false},  // "G"
        {"04001000DEADBEEFB4", false},   // no ":"
        {"x:00000001FF", false},         // ":" not at the start
        {":00000000", false},            // too short for count, address, type and checksum
        {":", false},
        {"", false},
        {":00000001FF\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toByteArray().toStdString());
        EXPECT_EQ(IsSoundRecord(c.line), c.sound);
    }
}

TEST(CheckImage, RecordsBeforeTheStopLineOrTheFirstDamagedLine) {
    using Result = std::variant<CheckedImage, DamagedImage>;
    struct Case {
        const char* what;
        QByteArray file;
        Result result;
    };
    // The line ends are built up separately so that one case can mix LF and CR LF and leave its
    // last line unterminated.
    const QByteArray nl = "\n";
    const QByteArray crlf = "\r\n";
    // Lines after the stop line are neither checked nor sent, and empty lines are skipped but
    // still counted. A DamagedImage names the first bad line, counted from 1. DamagedImage{0}
    // means that no data record stands before the stop line, as with an empty file, only line
    // ends, only a type-05 record, or the stop line first.
    const Case cases[] = {
        {"LF lines", kShortData + nl + kLongData + nl, CheckedImage{kShortData, kLongData}},
        {"CR LF lines, the last without a line end", kShortData + crlf + kLongData,
         CheckedImage{kShortData, kLongData}},
        {"without a stop line every line is sent", kShortData + nl + kEndOfFile + nl,
         CheckedImage{kShortData, kEndOfFile}},
        {"lowercase digits are kept as they are", ":04001000deadbeefb4\r\n",
         CheckedImage{":04001000deadbeefb4"}},
        {"empty lines skipped", crlf + kShortData + crlf + crlf + kLongData + crlf,
         CheckedImage{kShortData, kLongData}},
        {"stop line and what follows left out",
         kShortData + crlf + ":020000040020DA" + crlf + kLongData + crlf, CheckedImage{kShortData}},
        {"stop line in lowercase", kShortData + nl + ":020000040020da" + nl + kLongData,
         CheckedImage{kShortData}},
        {"garbage after the stop line is not checked",
         kShortData + nl + ":020000040020DA" + nl + "not hex at all" + nl,
         CheckedImage{kShortData}},
        {"stop record in the middle of a line",
         kShortData + nl + "xx:020000040020DAyy" + nl + kLongData, CheckedImage{kShortData}},
        {"bad checksum: its line counted from 1, empty lines too",
         kShortData + nl + nl + ":04001000DEADBEEFB5" + nl, DamagedImage{3}},
        {"the first damaged line is named", "bad\n" + kShortData + "\nworse", DamagedImage{1}},
        {"odd length", kShortData + nl + kLongData.chopped(1), DamagedImage{2}},
        {"a line of blanks is not empty", kShortData + nl + "  " + nl, DamagedImage{2}},
        {"damaged line before the stop line", ":0400000600000100F5" + nl + ":020000040020DA" + nl,
         DamagedImage{1}},
        {"empty file", "", DamagedImage{0}},
        {"only line ends", "\r\n\r\n", DamagedImage{0}},
        {"no data record before the stop line",
         kStartAddress + nl + ":020000040020DA" + nl + kShortData + nl, DamagedImage{0}},
        {"stop line first", ":020000040020DA" + nl + kShortData, DamagedImage{0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole variant is compared, so a result of the wrong alternative fails just as a
        // wrong line number or record list does.
        EXPECT_EQ(CheckImage(c.file), c.result);
    }
}

}  // namespace
}  // namespace brantor::firmware
