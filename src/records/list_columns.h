#pragma once

#include <QString>

#include <span>

namespace brantor::records {

// A column of the measurement or comment list: its titles and its width as a fraction of the
// list's width when the columns are set up (width / widthDivisor).
struct ListColumn {
    const char* german;
    const char* english;
    int widthDivisor;

    // The German title for language 1, the English one otherwise: the lists have no design
    // titles to fall back on, and the panel's design texts are English.
    QString Title(int language) const;
};

// Measurement point, date, time, value, unit, set and measured current, clamp sensitivity and
// current, temperature coefficient, temperature, the three voltages, the three pulse times,
// serial number and comment.
std::span<const ListColumn> MeasurementColumns();
// Line number and comment.
std::span<const ListColumn> CommentColumns();

}  // namespace brantor::records
