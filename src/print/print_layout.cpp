/*
 * Implements the engine's layout rules as functions of plain values: trimming a text from its end
 * to fit a width, splitting a title into two lines, placing a cell by its column's alignment,
 * building the page header's right-hand text and completing a file name. Widths come from the
 * caller's function, so none of these needs a printer. Both trimming loops drop a surrogate pair
 * as one unit.
 */
#include "print/print_layout.h"

namespace brantor::print {
namespace {

// The last character of a text: a surrogate pair moves and drops as one, so that no half of an
// emoji is ever measured or printed.
qsizetype LastCharacterLength(const QString& text) {
    const qsizetype size = text.size();
    const bool pair =
        size >= 2 && text[size - 1].isLowSurrogate() && text[size - 2].isHighSurrogate();
    return pair ? 2 : 1;
}

}  // namespace

WrappedTitle WrapTitle(const QString& title, double room, const TextWidthFn& width) {
    WrappedTitle wrapped{title, {}};
    // Stops as soon as the line fits or is empty. Example: "ABCDEF" with room for "ABCD" moves F,
    // then E, giving "ABCD" and "EF". If not even one character fits, the whole title ends up in
    // the second line.
    while (!wrapped.firstLine.isEmpty() && width(wrapped.firstLine) > room) {
        const qsizetype length = LastCharacterLength(wrapped.firstLine);
        wrapped.secondLine.prepend(wrapped.firstLine.right(length));
        wrapped.firstLine.chop(length);
    }
    return wrapped;
}

QString CutToColumn(const QString& text, int columnWidth, const TextWidthFn& width) {
    QString cut = text;
    while (!cut.isEmpty() && width(cut) > columnWidth - 1) cut.chop(LastCharacterLength(cut));
    return cut;
}

double CellLeft(const Column& column, double textWidth) {
    switch (column.ColAlign) {
        case ColumnAlign::Right:
            // Example: ColX 20, ColWidth 16 and a 6 mm text give 30 for Right and 20 + (16 - 6) /
            // 2 = 25 for Centred.
            return column.ColX + column.ColWidth - textWidth;
        case ColumnAlign::Centred:
            return column.ColX + (column.ColWidth - textWidth) / 2;
        case ColumnAlign::Left:
            break;
    }
    return column.ColX;
}

QString PageHeaderRightText(const QDate& date, const QString& pageWord, int pageNo) {
    const QChar zero(u'0');
    const QString day = QStringLiteral("%1.%2.%3")
                            .arg(date.day(), 2, 10, zero)
                            .arg(date.month(), 2, 10, zero)
                            .arg(date.year() % 100, 2, 10, zero);
    // The number keeps the blank that stands for its sign.
    const QString number =
        pageNo < 0 ? QString::number(pageNo) : QStringLiteral(" ") + QString::number(pageNo);
    return day + QStringLiteral("  ") + pageWord + number;
}

QString WithExtensionIfNone(const QString& path, const QString& extension) {
    // A point anywhere in the path counts, including one in a folder name: "CB7" with ".CSV" gives
    // "CB7.CSV".
    return path.contains(u'.') ? path : path + extension;
}

}  // namespace brantor::print
