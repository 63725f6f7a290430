#pragma once

#include <QString>

#include <span>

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

// Measurement point, date, time, value, unit, set and measured current, clamp sensitivity and
// current, temperature coefficient, temperature, the three voltages, the three pulse times,
// serial number and comment.
std::span<const ListColumn> MeasurementColumns();
// Line number and comment.
std::span<const ListColumn> CommentColumns();

}  // namespace brantor::records
