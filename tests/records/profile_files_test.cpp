#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "records/profile_files.h"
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

// A row as the panel lists it, and as reading its saved line gives it back: each field cut to
// its reading length, blanks kept.
const QStringList kRow = {"Mp:3", "07.03.24", "14:05",   "1234.5",        "µOhm",
                          "100",  "100",      "1.000",   "12.5",          "0.0039",
                          "20.0", "1.2345",   "12.5",    "0.123",         "5.0",
                          "10",   "5",        "A123456", "Schalter offen"};
const QStringList kRowReadBack = {"Mp:3      ", "07.03.24", "14:05  ", "1234.",         "µOhm",
                                  "100",        "100",      "1.000",   "12.",           "0.0039 ",
                                  "20.0 ",      "1.2345",   "12.5  ",  "0.123",         "5.0 ",
                                  "10  ",       "5   ",     "A123456", "Schalter offen"};

TEST(MeasurementLine, NineteenFieldsInZonesTheCommentFromColumn253) {
    const QString line = MeasurementLine(kRow);
    std::vector<std::pair<int, QString>> placed;
    for (int field = 0; field < kRow.size(); ++field)
        placed.push_back({1 + 14 * field, kRow[field]});
    EXPECT_EQ(line, Placed(placed));
    EXPECT_EQ(line.mid(252), "Schalter offen");

    // Missing texts are empty fields; the line keeps its full width.
    const QString shortRow = MeasurementLine({"Mp:1"});
    EXPECT_EQ(shortRow, Placed({{1, "Mp:1"}, {252, " "}}));
}

TEST(RowFromMeasurementLine, ASavedRowComesBackCutToTheReadingLengths) {
    EXPECT_EQ(RowFromMeasurementLine(MeasurementLine(kRow)), kRowReadBack);

    QStringList longComment = kRow;
    longComment[18] = Repeated('c', 70);
    EXPECT_EQ(RowFromMeasurementLine(MeasurementLine(longComment)).at(18), Repeated('c', 60));
}

TEST(RowFromMeasurementLine, LinesShorterThan130CharactersAreOfTheOlderLayout) {
    // Point 1, value 15, unit 29, current 43, date 57, time 71, comment 85.
    const auto olderLine = [](const QString& comment) {
        return Placed({{1, "Mp:12345678901"},
                       {15, "1.2345"},
                       {29, "mOhm"},
                       {43, "1000"},
                       {57, "07.03.24"},
                       {71, "14:05"},
                       {85, comment}});
    };
    const QString comment45 = Repeated('c', 45);
    ASSERT_EQ(olderLine(comment45).size(), 129);
    QStringList expected(19, "");
    expected[0] = "Mp:1234567";
    expected[1] = "07.03.24";
    expected[2] = "14:05  ";
    expected[3] = "1.234";
    expected[4] = "mOhm";
    expected[6] = "100";
    expected[18] = comment45;
    EXPECT_EQ(RowFromMeasurementLine(olderLine(comment45)), expected);

    // One character more and the same line is read as the current layout.
    const QStringList current = RowFromMeasurementLine(olderLine(comment45 + "c"));
    ASSERT_EQ(current.size(), 19);
    EXPECT_EQ(current[1], "1.2345  ");  // the date's columns hold the value
    EXPECT_EQ(current[2], "mOhm   ");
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
        {Placed({{1, "Mp:3"}, {57, "07.0"}}), rowOf({{0, "Mp:3      "},
                                                     {3, Repeated(' ', 5)},
                                                     {4, Repeated(' ', 4)},
                                                     {6, Repeated(' ', 3)},
                                                     {1, "07.0"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(RowFromMeasurementLine(c.line), c.row);
    }
}

TEST(MeasurementFile, TheCurrentHeaderThenOneLinePerRow) {
    const QList<QStringList> rows = {kRow, {"Mp:4"}};
    const QStringList lines = MeasurementFileLines(rows);
    EXPECT_EQ(lines, (QStringList{MeasurementHeaderLine(), MeasurementLine(kRow),
                                  MeasurementLine({"Mp:4"})}));

    const std::optional<QList<QStringList>> read = RowsFromMeasurementFile(lines);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ(read->at(0), kRowReadBack);
    EXPECT_EQ(read->at(1).at(0), "Mp:4      ");

    // Whatever the first line says, it is no row.
    EXPECT_EQ(RowsFromMeasurementFile({OlderMeasurementHeaderLine()}), QList<QStringList>{});
    EXPECT_EQ(RowsFromMeasurementFile({"anything", "Mp:5"})->size(), 1);
    EXPECT_EQ(RowsFromMeasurementFile({}), std::nullopt);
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
