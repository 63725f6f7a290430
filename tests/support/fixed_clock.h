#pragma once

#include <QDate>
#include <QDateTime>

#include "platform/clock.h"

namespace brantor::testing_support {

// A clock that stays where a test puts it.
struct FixedClock : platform::Clock {
    QDate today{2024, 3, 7};
    QDateTime now{QDate(2024, 3, 7), QTime(12, 0), Qt::UTC};
    QDate Today() const override { return today; }
    QDateTime Now() const override { return now; }
};

}  // namespace brantor::testing_support
