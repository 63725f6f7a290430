#pragma once

#include <QDate>

#include "platform/clock.h"

namespace brantor::testing_support {

// A clock that stays on one day.
struct FixedClock : platform::Clock {
    QDate today{2024, 3, 7};
    QDate Today() const override { return today; }
};

}  // namespace brantor::testing_support
