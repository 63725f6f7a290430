#pragma once

#include <QDate>
#include <QString>

#include <functional>

#include "print/print_job.h"

// The engine's rules of layout as functions of plain values; widths come from the printer's
// font metrics through a function, in mm.
namespace brantor::print {

using TextWidthFn = std::function<double(const QString&)>;

struct WrappedTitle {
    QString firstLine;
    QString secondLine;  // "" when the title fits on one line
    bool operator==(const WrappedTitle&) const = default;
};

// While the first line is wider than the room, its last character moves to the front of the
// second line, so that the second line holds the cut-off end in order.
WrappedTitle WrapTitle(const QString& title, double room, const TextWidthFn& width);

// The text with characters dropped from its end until it is no wider than the column minus 1 mm.
QString CutToColumn(const QString& text, int columnWidth, const TextWidthFn& width);

// The left edge of a text of that width in the column, by the column's alignment.
double CellLeft(const Column& column, double textWidth);

// The page header's right-hand text: "05.03.20" two blanks, the page word and the number with
// its leading blank ("05.03.20  Seite  3").
QString PageHeaderRightText(const QDate& date, const QString& pageWord, int pageNo);

// The path with the extension appended when it holds no point anywhere.
QString WithExtensionIfNone(const QString& path, const QString& extension);

}  // namespace brantor::print
