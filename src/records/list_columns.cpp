#include "records/list_columns.h"

#include <QCoreApplication>

namespace brantor::records {
namespace {

constexpr char kContext[] = "brantor::records::ListColumn";

constexpr ListColumn kMeasurementColumns[] = {
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "MPoint"), 5},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Date"), 7},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Time"), 7},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Value"), 10},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "U"), 11},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Iset[A]"), 10},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "I[A]"), 12},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "I CTsens[mV/A]"), 5},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "I CT[A]"), 9},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Alpha[1/K]"), 7},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "T[°C]"), 10},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Ueut[mV]"), 7},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Uct[mV]"), 6},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Ush[mV]"), 6},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Tr[ms]"), 7},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Th[ms]"), 7},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Tf[ms]"), 8},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Serial #"), 8},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Comment"), 1},
};

constexpr ListColumn kCommentColumns[] = {
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "No."), 10},
    {QT_TRANSLATE_NOOP("brantor::records::ListColumn", "Comment"), 1},
};

}  // namespace

QString ListColumn::Title() const {
    return QCoreApplication::translate(kContext, title);
}

std::span<const ListColumn> MeasurementColumns() {
    return kMeasurementColumns;
}

std::span<const ListColumn> CommentColumns() {
    return kCommentColumns;
}

}  // namespace brantor::records
