#include "records/list_columns.h"

#include "state/app_state.h"

namespace brantor::records {
namespace {

constexpr ListColumn kMeasurementColumns[] = {
    {"MPunkt", "MPoint", 5},
    {"Datum", "Date", 7},
    {"Zeit", "Time", 7},
    {"Wert", "Value", 10},
    {"E", "U", 11},
    {"Isoll[A]", "Iset[A]", 10},
    {"I[A]", "I[A]", 12},
    {"I CTsens[mV/A]", "I CTsens[mV/A]", 5},
    {"I CT[A]", "I CT[A]", 9},
    {"Alpha[1/K]", "Alpha[1/K]", 7},
    {"T[°C]", "T[°C]", 10},
    {"Ueut[mV]", "Ueut[mV]", 7},
    {"Uct[mV]", "Uct[mV]", 6},
    {"Ush[mV]", "Ush[mV]", 6},
    {"Ta[ms]", "Tr[ms]", 7},
    {"Th[ms]", "Th[ms]", 7},
    {"Tf[ms]", "Tf[ms]", 8},
    {"Serie Nr.", "Serial #", 8},
    {"Kommentar", "Comment", 1},
};

constexpr ListColumn kCommentColumns[] = {
    {"Nr.", "No.", 10},
    {"Kommentar", "Comment", 1},
};

}  // namespace

QString ListColumn::Title(int language) const {
    return QString::fromUtf8(language == state::kGerman ? german : english);
}

std::span<const ListColumn> MeasurementColumns() {
    return kMeasurementColumns;
}

std::span<const ListColumn> CommentColumns() {
    return kCommentColumns;
}

}  // namespace brantor::records
