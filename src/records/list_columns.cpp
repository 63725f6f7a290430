/*
 * Keeps the English titles and width divisors of the measurement list's columns and of the comment
 * list's columns as constant tables, and translates a title only when Title is called. A language
 * installed later therefore shows without rebuilding the tables. The field table is a FieldTable,
 * so it compiles only with an entry for every MeasurementField in the fields' order. That is what
 * lets FieldColumn index it by field and MeasurementColumns hand out its values as the columns in
 * field order.
 */
#include "records/list_columns.h"

#include <QCoreApplication>

namespace brantor::records {
namespace {

// This must be the same context each QT_TRANSLATE_NOOP below names, or Title finds no translation
// and gives the English text back.
constexpr char kContext[] = "brantor::records::ListColumn";

using enum MeasurementField;

// The second figure divides the list's width, so the point column's 5 makes it a fifth of the list
// wide and the current's 12 a twelfth.
constexpr FieldTable<ListColumn> kFieldColumns{
    {Point, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "MPoint"), 5}},
    {Date, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Date"), 7}},
    {Time, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Time"), 7}},
    {Value, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Value"), 10}},
    {Unit, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "U"), 11}},
    {SetCurrent, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Iset[A]"), 10}},
    {Current, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "I[A]"), 12}},
    {ClampSensitivity, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "I CTsens[mV/A]"), 5}},
    {ClampCurrent, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "I CT[A]"), 9}},
    {Alpha, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Alpha[1/K]"), 7}},
    {Temperature, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "T[°C]"), 10}},
    {VoltageEut, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Ueut[mV]"), 7}},
    {VoltageClamp, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Uct[mV]"), 6}},
    {VoltageShunt, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Ush[mV]"), 6}},
    {Rise, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Tr[ms]"), 7}},
    {Hold, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Th[ms]"), 7}},
    {Fall, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Tf[ms]"), 8}},
    {Serial, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Serial #"), 8}},
    {Comment, {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Comment"), 1}},
};

// The comment list has only these two columns; they are not tied to any MeasurementField.
constexpr ListColumn kCommentColumns[] = {
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "No."), 10},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Comment"), 1},
};

}  // namespace

// QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens here, on every call.
QString ListColumn::Title() const {
    return QCoreApplication::translate(kContext, title);
}

const ListColumn& FieldColumn(MeasurementField field) {
    return kFieldColumns[field];
}

std::span<const ListColumn> MeasurementColumns() {
    return kFieldColumns.Values();
}

std::span<const ListColumn> CommentColumns() {
    return kCommentColumns;
}

}  // namespace brantor::records
