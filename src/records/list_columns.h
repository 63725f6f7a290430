#pragma once

#include <QString>

#include <span>

#include "records/measurement_row.h"

namespace brantor::records {

// A column of the measurement or comment list: its title and its width as a fraction of the
// list's width when the columns are set up (width / widthDivisor).
struct ListColumn {
    const char* title;  // English, the source of its translations
    int widthDivisor;

    // The title in the language of the translations installed; the English one without them,
    // as the panel's design texts are English.
    QString Title() const;
};

// The measurement list's column that shows the field.
const ListColumn& FieldColumn(MeasurementField field);
// The measurement list's columns: the row's fields in their order (column n shows field n),
// then any worked out from them.
std::span<const ListColumn> MeasurementColumns();
// Line number and comment.
std::span<const ListColumn> CommentColumns();

}  // namespace brantor::records
