#pragma once

#include <QDate>

namespace brantor::platform {

// Today's date, from the system or, in tests, a fixed one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

class SystemClock : public Clock {
  public:
    QDate Today() const override { return QDate::currentDate(); }
};

}  // namespace brantor::platform
