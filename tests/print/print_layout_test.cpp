/*
 * Table-driven tests of the print layout's pure helpers: wrapping a title, cutting text to a
 * column, placing a cell by its alignment, building the page header's right text and adding a file
 * extension. Widths come from kTwoMmPerCharacter, so each expected result follows from counting
 * UTF-16 units. Each case runs under SCOPED_TRACE, so a failure names its case.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "print/print_layout.h"

namespace brantor::print {
namespace {

// 2 mm per UTF-16 unit: a surrogate pair is 4 mm, so half of one would fit where the pair does not.
const TextWidthFn kTwoMmPerCharacter = [](const QString& text) { return 2.0 * text.size(); };

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(WrapTitle, KeepsWhatFitsAndMovesTheRestInOrder) {
    struct Case {
        const char* name;
        QString title;
        double room;
        WrappedTitle expected;
    };
    // With 2 mm per unit, room 8 holds four units: "ABCDEFG" keeps "ABCD" and moves "EFG". In the
    // surrogate-pair case "AB" takes 4 mm and the pair another 4, so 6 mm would hold half the
    // pair, yet the whole pair moves. Negative room moves everything.
    const Case cases[] = {
        {"fits", "ABC", 6, {"ABC", ""}},
        {"exactly the room", "ABCD", 8, {"ABCD", ""}},
        {"wraps", "ABCDEFG", 8, {"ABCD", "EFG"}},
        {"empty", "", 5, {"", ""}},
        {"no room at all", "AB", -1, {"", "AB"}},
        {"a surrogate pair moves whole", "AB" + kEmoji, 6, {"AB", kEmoji}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapTitle(c.title, c.room, kTwoMmPerCharacter), c.expected);
    }
}

TEST(CutToColumn, DropsCharactersFromTheEndUntilTheColumnLessOneMmHoldsIt) {
    struct Case {
        const char* name;
        QString text;
        int columnWidth;
        QString expected;
    };
    // Each column loses 1 mm first. Column 9 leaves 8 mm, so "ABCD" fits and "ABCDEFG" is cut to
    // it. Column 7 leaves 6 mm, so " AB " keeps its leading blank and loses only the trailing one.
    const Case cases[] = {
        {"fits", "ABC", 9, "ABC"},     {"exactly the column less 1 mm", "ABCD", 9, "ABCD"},
        {"cut", "ABCDEFG", 9, "ABCD"}, {"blanks count", " AB ", 7, " AB"},
        {"empty", "", 9, ""},          {"empty in a column of no width", "", 0, ""},
        {"nothing fits", "AB", 0, ""}, {"a surrogate pair is dropped whole", "A" + kEmoji, 6, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutToColumn(c.text, c.columnWidth, kTwoMmPerCharacter), c.expected);
    }
}

TEST(CellLeft, PlacesTheTextByTheColumnsAlignment) {
    struct Case {
        ColumnAlign align;
        double expected;
    };
    // The second argument to CellLeft is 8. Right alignment gives 10 + 30 − 8 = 32, and centred
    // gives 10 + (30 − 8) / 2 = 21.
    const Case cases[] = {
        {ColumnAlign::Left, 10},
        {ColumnAlign::Right, 32},  // the right edge at 10 + 30
        {ColumnAlign::Centred, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        EXPECT_DOUBLE_EQ(CellLeft(Column{10, 30, c.align, "x"}, 8), c.expected);
    }
}

TEST(PageHeaderRightText, DateTwoBlanksPageWordAndNumberWithItsBlank) {
    struct Case {
        QDate date;
        QString pageWord;
        int pageNo;
        QString expected;
    };
    // The date is two-digit day, month and year. The page word already ends in a blank, and one
    // more blank comes before the number, which gives "Seite  3".
    const Case cases[] = {
        {{2020, 3, 5}, "Seite ", 3, "05.03.20  Seite  3"},
        {{2024, 12, 31}, "Page ", 12, "31.12.24  Page  12"},
        {{2000, 1, 9}, "Seite ", 100, "09.01.00  Seite  100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(PageHeaderRightText(c.date, c.pageWord, c.pageNo), c.expected);
    }
}

TEST(WithExtensionIfNone, AppendsOnlyWhenThePathHoldsNoPoint) {
    struct Case {
        const char* name;
        QString path;
        QString expected;
    };
    // A point anywhere in the path, even in a folder name or at the very end, stops ".CSV" from
    // being appended.
    const Case cases[] = {
        {"no point", "/home/op/protokoll", "/home/op/protokoll.CSV"},
        {"point in a folder name", "/home/op/v1.2/protokoll", "/home/op/v1.2/protokoll"},
        {"point in the name", "/home/op/protokoll.txt", "/home/op/protokoll.txt"},
        {"point at the end", "/home/op/protokoll.", "/home/op/protokoll."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithExtensionIfNone(c.path, ".CSV"), c.expected);
    }
}

}  // namespace
}  // namespace brantor::print
