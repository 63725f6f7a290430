#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "records/number_pattern.h"
#include "records/profile_files.h"
#include "records/read_record.h"
#include "records/record_words.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

// A line holding each text at its 1-based column, blanks in between, ending with the last text.
QString Placed(const std::vector<std::pair<int, QString>>& texts) {
    QString line;
    for (const auto& [column, text] : texts) {
        if (line.size() < column - 1) line = line.leftJustified(column - 1, u' ');
        line.replace(column - 1, text.size(), text);
    }
    return line;
}

QString Repeated(char character, int count) {
    return QString(count, QChar::fromLatin1(character));
}

// The cases are written as the 19 texts of a row, in their order; the files take and give rows.
QString LineOf(const QStringList& texts) {
    return MeasurementLine(RowFromTexts(texts));
}

QStringList TextsRead(const QString& line) {
    return TextsOf(RowFromMeasurementLine(line));
}

platform::EncodedText FileOf(const QList<QStringList>& rows) {
    QList<MeasurementRow> typed;
    for (const QStringList& texts : rows) typed << RowFromTexts(texts);
    return MeasurementFileBytes(typed);
}

std::optional<QList<QStringList>> RowsRead(const QStringList& lines) {
    const std::optional<QList<MeasurementRow>> rows = RowsFromMeasurementFile(lines);
    if (!rows) return std::nullopt;
    QList<QStringList> texts;
    for (const MeasurementRow& row : *rows) texts << TextsOf(row);
    return texts;
}

TEST(ZoneLine, FieldsStartAtZonesAndALongFieldPushesTheNextOne) {
    struct Case {
        const char* what;
        QStringList fields;
        QString line;
    };
    const Case cases[] = {
        {"short fields", {"abc", "x", "y"}, Placed({{1, "abc"}, {15, "x"}, {29, "y"}})},
        {"13 characters", {Repeated('a', 13), "x"}, Placed({{1, Repeated('a', 13)}, {15, "x"}})},
        {"14 characters fill their zone",
         {Repeated('a', 14), "x"},
         Placed({{1, Repeated('a', 14)}, {15, "x"}})},
        {"15 characters push a zone on",
         {Repeated('a', 15), "x", "y"},
         Placed({{1, Repeated('a', 15)}, {29, "x"}, {43, "y"}})},
        {"29 characters push two zones on",
         {"p", Repeated('a', 29), "x"},
         Placed({{1, "p"}, {15, Repeated('a', 29)}, {57, "x"}})},
        {"empty fields still take their zone", {"", "", "x"}, Placed({{29, "x"}})},
        {"the last field is not padded", {"a", ""}, "a" + Repeated(' ', 13)},
        {"one field", {"abc"}, "abc"},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZoneLine(c.fields), c.line);
    }
}

TEST(MeasurementHeaderLine, BothLayoutsCaptionsAtTheirColumns) {
    const QStringList captions = {"MeasPnt", "Date",    "Time",   "Value",  "Unit",
                                  "SetCurr", "Current", "CTSens", "CTCurr", "TKAlpha",
                                  "Tempr",   "UEUT",    "UClamp", "UShunt", "trise",
                                  "thold",   "tfall",   "Serial", "Comment"};
    std::vector<std::pair<int, QString>> current;
    for (int field = 0; field < captions.size(); ++field)
        current.push_back({1 + 14 * field, captions[field]});
    EXPECT_EQ(MeasurementHeaderLine(), Placed(current));
    EXPECT_EQ(MeasurementHeaderLine().size(), 259);

    // "Measuring Point" runs into the second zone.
    EXPECT_EQ(OlderMeasurementHeaderLine(), Placed({{1, "Measuring Point"},
                                                    {29, "Value"},
                                                    {43, "Unit"},
                                                    {57, "Current [A]"},
                                                    {71, "Date"},
                                                    {85, "Time"},
                                                    {99, "Comment"}}));
}

// A row as the panel lists it, and as reading its saved line gives it back: whole, the point
// padded to its 10 characters.
const QStringList kRow = {"Mp:3 ", "07.03.24", "14:05",    "1234.5",        "µOhm",
                          "100",   "100",      "1.000",    "12.5",          "0.0039",
                          "20.0",  "1246.90",  "12.5",     "125.00",        "5.0",
                          "10",    "5",        "x6912345", "Schalter offen"};

QStringList ReadBack(QStringList row) {
    row[0] = row[0].leftJustified(10, u' ');
    return row;
}

TEST(MeasurementLine, NineteenFieldsInZonesTheCommentFromColumn253) {
    const QString line = LineOf(kRow);
    std::vector<std::pair<int, QString>> placed;
    for (int field = 0; field < kRow.size(); ++field)
        placed.push_back({1 + 14 * field, kRow[field]});
    EXPECT_EQ(line, Placed(placed));
    EXPECT_EQ(line.mid(252), "Schalter offen");

    // Missing texts are empty fields; the line keeps its full width.
    const QString shortRow = LineOf({"Mp:1"});
    EXPECT_EQ(shortRow, Placed({{1, "Mp:1"}, {252, " "}}));
}

TEST(MeasurementLine, ACharacterTheFileSetLacksTakesOneColumn) {
    QStringList row = kRow;
    row[0] = QStringLiteral("L1\U0001F600");
    row[3] = QStringLiteral("\u03A91.5");  // not the micro sign, which the set holds
    QStringList inFile = kRow;
    inFile[0] = "L1?";
    inFile[3] = "?1.5";
    EXPECT_EQ(LineOf(row), LineOf(inFile));
    EXPECT_EQ(TextsRead(LineOf(row)), ReadBack(inFile));
}

TEST(RowFromMeasurementLine, ASavedRowComesBackWhole) {
    EXPECT_EQ(TextsRead(LineOf(kRow)), ReadBack(kRow));

    // The comment is read to 60 characters, every other field to the next zone.
    QStringList longTexts = kRow;
    longTexts[18] = Repeated('c', 70);
    longTexts[17] = Repeated('s', 13);
    const QStringList read = TextsRead(LineOf(longTexts));
    EXPECT_EQ(read.at(18), Repeated('c', 60));
    EXPECT_EQ(read.at(17), Repeated('s', 13));
    EXPECT_EQ(read.at(16), "5") << "the following field is not touched";
}

TEST(RowFromMeasurementLine, BlanksInsideAFieldStayAndTheCommentKeepsItsOwn) {
    QStringList row = kRow;
    row[0] = " a b";
    row[1] = "a b";
    row[18] = " comment  ";
    QStringList expected = row;
    expected[0] = " a b      ";
    EXPECT_EQ(TextsRead(LineOf(row)), expected);
}

TEST(RowFromMeasurementLine, LinesShorterThan130CharactersAreOfTheOlderLayout) {
    // Point 1, value 15, unit 29, current 43, date 57, time 71, comment 85.
    const auto olderLine = [](const QString& value, const QString& comment) {
        return Placed({{1, "Mp:12345678901"},
                       {15, value},
                       {29, "mOhm"},
                       {43, "100"},
                       {57, "07.03.24"},
                       {71, "14:05"},
                       {85, comment}});
    };
    const QString comment45 = Repeated('c', 45);
    ASSERT_EQ(olderLine("1.234", comment45).size(), 129);
    QStringList expected(19, "");
    expected[0] = "Mp:1234567";
    expected[1] = "07.03.24";
    expected[2] = "14:05";
    expected[3] = "1.234";
    expected[4] = "mOhm";
    expected[6] = "100";
    expected[18] = comment45;
    EXPECT_EQ(TextsRead(olderLine("1.234", comment45)), expected)
        << "fields that fit the older reading lengths read as they always did";
    expected[3] = "1234.5";
    EXPECT_EQ(TextsRead(olderLine("1234.5", comment45)), expected)
        << "a longer value is read whole";

    // One character more and the same line is read as the current layout.
    const QStringList current = TextsRead(olderLine("1.2345", comment45 + "c"));
    ASSERT_EQ(current.size(), 19);
    EXPECT_EQ(current[1], "1.2345");  // the date's columns hold the value
    EXPECT_EQ(current[2], "mOhm");
    EXPECT_EQ(current[9], "cccc");  // columns 127 to 130, cut at the line's end
    EXPECT_EQ(current[10], "");
    EXPECT_EQ(current[18], "");
}

TEST(RowFromMeasurementLine, FieldsPastTheLineEndAreEmpty) {
    struct Case {
        QString line;
        QStringList row;  // the sub-items that are not empty
    };
    const auto rowOf = [](std::vector<std::pair<int, QString>> texts) {
        QStringList row(19, "");
        for (const auto& [index, text] : texts) row[index] = text;
        return row;
    };
    const Case cases[] = {
        {"", rowOf({})},
        {"Mp:3", rowOf({{0, "Mp:3"}})},
        {Placed({{1, "Mp:3"}, {15, "1.2"}}), rowOf({{0, "Mp:3      "}, {3, "1.2"}})},
        {Placed({{1, "Mp:3"}, {57, "07.0"}}), rowOf({{0, "Mp:3      "}, {1, "07.0"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(TextsRead(c.line), c.row);
    }
}

TEST(ComparedForm, TheTextAsAFileGivesItBackWithoutTrailingBlanks) {
    EXPECT_EQ(ComparedForm("Mp:3      "), "Mp:3");
    EXPECT_EQ(ComparedForm("Mp:3 "), "Mp:3");
    EXPECT_EQ(ComparedForm(" L1 a "), " L1 a") << "leading and inner blanks count";
    EXPECT_EQ(ComparedForm(QStringLiteral("L1\U0001F600 ")), "L1?");
    EXPECT_EQ(ComparedForm(""), "");
}

TEST(MeasurementFile, TheCurrentHeaderThenOneLinePerRow) {
    const QList<QStringList> rows = {kRow, {"Mp:4"}};
    const platform::EncodedText file = FileOf(rows);
    EXPECT_FALSE(file.replaced);
    const QStringList lines = FileLines(file.bytes);
    EXPECT_EQ(lines, (QStringList{MeasurementHeaderLine(), LineOf(kRow), LineOf({"Mp:4"})}));
    EXPECT_TRUE(FileOf({QStringList{QStringLiteral("\u03A9")}}).replaced);

    const std::optional<QList<QStringList>> read = RowsRead(lines);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ(read->at(0), ReadBack(kRow));
    EXPECT_EQ(read->at(1).at(0), "Mp:4      ");

    // Whatever the first line says, it is no row.
    EXPECT_EQ(RowsRead({OlderMeasurementHeaderLine()}), QList<QStringList>{});
    EXPECT_EQ(RowsRead({"anything", "Mp:5"})->size(), 1);
    EXPECT_EQ(RowsRead({}), std::nullopt);
}

// Every kind of row the program lists, made by the functions that make the panel's rows from a
// record's words and the last measurement's quantities.
struct RoundTripCase {
    const char* what;
    QStringList row;
    // The texts that come back otherwise than written, besides the point padded to 10: one '?'
    // for each character the file's set lacks.
    std::vector<std::pair<int, QString>> replaced;
};

MeasurementRecord Record(const QString& value, bool milliOhm, int current, const QString& date,
                         const QString& time, int serialNumber) {
    MeasurementRecord record;
    record.ValueText = value;
    record.IsMilliOhm = milliOhm;
    record.MeasCurrent = current;
    record.DateText = date;
    record.TimeText = time;
    record.SerialNumber = serialNumber;
    return record;
}

// The quantities of the last measurement at one end of what their reads deliver: 16-bit
// parameters and 32-bit "T9" and voltage halves, all signed.
LastMeasurement LastAt(bool highest) {
    const int word = highest ? 32767 : -32768;
    const std::int32_t wide = highest ? INT32_MAX : INT32_MIN;
    return {word, word, word, wide, wide, wide, wide, word, word, word};
}

std::vector<RoundTripCase> RoundTripCases() {
    constexpr bool kMilli = true;
    constexpr bool kMicro = false;
    constexpr bool k9600 = true;
    constexpr bool k115200 = false;
    const QString clampOff = QStringLiteral("-");
    // The clamp current: the clamp voltage over the sensitivity, both in hundredths.
    const QString widestClamp = FormatNumber(static_cast<double>(INT32_MIN) / 1, u"##0.0");
    const QString date = DateText(24, 12, 13, false);
    const QString time = TimeText(15, 15, false);

    std::vector<RoundTripCase> cases;
    const auto add = [&cases](const char* what, QStringList row,
                              std::vector<std::pair<int, QString>> replaced = {}) {
        cases.push_back({what, std::move(row), std::move(replaced)});
    };
    const auto newest = [](int number, MeasurementRecord record, const LastMeasurement& last,
                           const QString& clamp) {
        record.Last = last;
        return TextsOf(FetchedRow(number, record, clamp));
    };
    const LastMeasurement typical{150, 1250, 380, 215, 24666, 1500, 4500, 1000, 3000, 1000};

    // The resistance in each range of each variant, at both ends where the pattern changes.
    const struct {
        const char* what;
        std::uint32_t raw;
        bool milliOhm;
        bool variant9600;
    } values[] = {
        {"9600 microohm, none", 0, kMicro, k9600},
        {"9600 microohm, the largest", 1048575, kMicro, k9600},
        {"9600 milliohm below 10", 9999, kMilli, k9600},
        {"115200 microohm, none", 0, kMicro, k115200},
        {"115200 microohm up to 9999", 9999, kMicro, k115200},
        {"115200 microohm above 9999", 10000, kMicro, k115200},
        {"115200 microohm, the largest", 1048575, kMicro, k115200},
        {"milliohm 10 and more", 10000, kMilli, k115200},
        {"milliohm 100 and more", 100000, kMilli, k115200},
        {"milliohm just below 1000", 999999, kMilli, k115200},
        {"milliohm 1000 and more", 1000000, kMilli, k115200},
    };
    for (const auto& value : values) {
        add(value.what, newest(3,
                               Record(ValueText(value.raw, value.milliOhm, value.variant9600),
                                      value.milliOhm, 200, date, time, 123),
                               typical, clampOff));
    }

    // Times and dates in every form and at the ends of what the words hold. The listed date
    // puts the day or the month first; the instrument's date-order options do not change it.
    const struct {
        const char* what;
        QString date;
        QString time;
    } clock[] = {
        {"midnight", DateText(1, 1, 5, false), TimeText(0, 0, false)},
        {"24-hour, the word's largest", DateText(31, 15, 36, false), TimeText(31, 63, false)},
        {"12-hour, midnight", DateText(24, 12, 13, true), TimeText(0, 7, true)},
        {"12-hour, noon", DateText(24, 12, 13, true), TimeText(12, 7, true)},
        {"12-hour, the word's largest", DateText(31, 15, 44, true), TimeText(31, 63, true)},
        {"day first", DateText(7, 3, 24, false), time},
        {"month first", DateText(7, 3, 24, true), time},
    };
    for (const auto& at : clock)
        add(at.what,
            newest(3, Record("1.234", kMilli, 200, at.date, at.time, 123), typical, clampOff));

    // The quantities of the last measurement at their ends, the clamp on and off.
    for (const bool highest : {false, true}) {
        add(highest ? "the largest quantities, clamp on" : "the smallest quantities, clamp on",
            newest(32767, Record("1.234", kMilli, 1023, date, time, highest ? 32767 : -32768),
                   LastAt(highest), widestClamp));
    }
    add("clamp on, an everyday current", newest(3, Record("1.234", kMilli, 200, date, time, 9999),
                                                typical, FormatNumber(1500 / 12.5, u"##0.0")));
    add("an older slot of the memory: no quantities of the last measurement", [&] {
        QStringList row = TextsOf(
            FetchedRow(1, Record(ValueText(1234, kMilli, k9600), kMilli, 0, date, time, 0), "-"));
        row[0] = QStringLiteral("Mpi:99 ");
        return row;
    }());

    // What the operator types: a point of 10 characters, a comment of 45, and what the file's
    // set cannot hold.
    QStringList typed = newest(3, Record("1.234", kMilli, 200, date, time, 123), typical, clampOff);
    typed[0] = QStringLiteral("L1 oben 12");
    typed[18] = Repeated('k', 44) + QStringLiteral("ü");
    add("a typed point and comment of their greatest length", typed);
    typed[0] = QStringLiteral("L1 \U0001F600 \u03A9");
    typed[18] = QStringLiteral("\u2192 20 \u00B0C \U0001F600");
    add("characters the file's set lacks", typed, {{0, "L1 ? ?    "}, {18, "? 20 \u00B0C ?"}});
    typed[0] = QString();
    typed[18] = QString();
    add("no point and no comment", typed);
    return cases;
}

// What the program writes, it reads back whole: written, read, written and read again, a row
// gives the same bytes and the same row, which is the row written.
TEST(ProfileRoundTrip, EveryRowTheProgramListsComesBackAsWritten) {
    const std::vector<RoundTripCase> cases = RoundTripCases();
    QList<QStringList> allRows;
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.row.size(), kMeasurementFields);
        allRows << c.row;
        const platform::EncodedText first = FileOf({c.row});
        const std::optional<QList<QStringList>> once = RowsRead(FileLines(first.bytes));
        ASSERT_TRUE(once.has_value());
        ASSERT_EQ(once->size(), 1);
        const platform::EncodedText second = FileOf(*once);
        EXPECT_EQ(second.bytes, first.bytes);
        EXPECT_EQ(RowsRead(FileLines(second.bytes)), once);

        QStringList expected = c.row;
        expected[0] = expected[0].leftJustified(10, u' ');
        for (const auto& [field, text] : c.replaced) expected[field] = text;
        EXPECT_EQ(once->first(), expected);
        EXPECT_EQ(first.replaced, !c.replaced.empty());
    }
    // All of them in one file, as a profile holds them.
    const QByteArray file = FileOf(allRows).bytes;
    const std::optional<QList<QStringList>> rows = RowsRead(FileLines(file));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(FileOf(*rows).bytes, file);
}

TEST(HeaderFile, SixLinesWithTheValuesOnTheEvenOnes) {
    const ProfileHeader header{"CB7", "T-100", " OP1 "};
    const QStringList lines = HeaderFileLines(header);
    EXPECT_EQ(lines,
              (QStringList{"Object Id", "CB7", "Object Type", "T-100", "Operator", " OP1 "}));
    EXPECT_EQ(HeaderFromLines(lines), header);
    EXPECT_EQ(HeaderFromLines(lines + QStringList{"more"}), header);
    EXPECT_EQ(HeaderFromLines({"a", "id", "b", "type", "c", ""}),
              (ProfileHeader{"id", "type", ""}));
    EXPECT_EQ(HeaderFromLines(lines.mid(0, 5)), std::nullopt);
    EXPECT_EQ(HeaderFromLines({}), std::nullopt);
}

TEST(FileLines, LinesEndAtCrLfOrLf) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\r\n", {"a\r"}},
        {"a\rb\r\n", {"a\rb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(FileLines(c.bytes), c.lines);
    }
}

TEST(FileBytes, Windows1252WithCrLfAfterEveryLine) {
    const QStringList lines = {"20°", "Grün ä", "€", ""};
    const platform::EncodedText encoded = FileBytes(lines);
    EXPECT_EQ(encoded.bytes, "20\xB0\r\nGr\xFCn \xE4\r\n\x80\r\n\r\n");
    EXPECT_FALSE(encoded.replaced);
    EXPECT_EQ(FileLines(encoded.bytes), lines);

    const platform::EncodedText emoji = FileBytes({"ok \U0001F600"});
    EXPECT_EQ(emoji.bytes, "ok ?\r\n");
    EXPECT_TRUE(emoji.replaced);
    EXPECT_EQ(FileBytes({}).bytes, "");
}

}  // namespace
}  // namespace brantor::records
