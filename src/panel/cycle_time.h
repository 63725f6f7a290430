#pragma once

#include <QLocale>
#include <QString>

namespace brantor::panel {

// The cycle time of the automatic restart as Txt_Zyklus confirms it.
struct CycleTimeEntry {
    QString text;      // what the box shows afterwards
    double cycleTime;  // seconds, unrounded
    int countdown;     // seconds

    bool operator==(const CycleTimeEntry&) const = default;
};

// A number is limited to 1..32000000 s and shown rounded half away from zero, while the
// countdown starts from it rounded half to even (12.5 shows 13 and counts from 12). A text that
// is no number gives 60 s and leaves the countdown as it was.
CycleTimeEntry ValidatedCycleTime(const QString& text, int countdown,
                                  const QLocale& locale = QLocale());

}  // namespace brantor::panel
