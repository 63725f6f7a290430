/*
 * Builds a fixed measurement history for tests: five yearly visits to one breaker, each giving one
 * row per pole, L1 to L3. The rows are oldest first, and each visit's three rows share its date
 * and temperature. All rows carry the same unit and alpha. The L3 values climb from 31.50 to 38.60
 * µΩ, while L1 and L2 only follow the temperature.
 */
#pragma once

#include <QList>
#include <QString>

#include "records/measurement_row.h"

namespace brantor::testing_support {

// A breaker's three poles measured once a year in the field, at the day's temperature; the
// contacts of L3 wear. Oldest first.
inline QList<records::MeasurementRow> BreakerHistory() {
    struct Visit {
        const char* date;
        const char* temperature;
        // One value per pole, in the order L1, L2, L3.
        const char* values[3];
    };
    const Visit visits[] = {
        {"14.03.22", "8.5", {"31.20", "30.80", "31.50"}},
        {"02.08.23", "31.0", {"33.10", "32.60", "34.40"}},
        {"21.05.24", "18.0", {"31.40", "31.00", "34.90"}},
        {"09.09.25", "26.5", {"32.30", "31.90", "37.80"}},
        {"13.12.26", "4.0", {"29.90", "29.70", "38.60"}},
    };
    QList<records::MeasurementRow> rows;
    for (const Visit& visit : visits) {
        for (int pole = 0; pole < 3; ++pole) {
            records::MeasurementRow row;
            row.point = QStringLiteral("L%1").arg(pole + 1);
            row.date = QString::fromLatin1(visit.date);
            // Poles are five minutes apart: 10:10, 10:15 and 10:20.
            row.time = QStringLiteral("10:%1:00").arg(10 + 5 * pole);
            row.value = QString::fromLatin1(visit.values[pole]);
            row.unit = QStringLiteral("uOhm");
            // The same alpha on every row, so only temperature and wear set the values apart.
            row.alpha = QStringLiteral("0.00380");
            row.temperature = QString::fromLatin1(visit.temperature);
            rows << row;
        }
    }
    return rows;
}

}  // namespace brantor::testing_support
