#pragma once

#include <QDate>
#include <QDateTime>

namespace brantor::platform {

// Today's date and the moment, from the system or, in tests, fixed ones.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
    // In UTC, so that a change of the time zone or of summer time moves nothing.
    virtual QDateTime Now() const = 0;
};

class SystemClock : public Clock {
  public:
    QDate Today() const override { return QDate::currentDate(); }
    QDateTime Now() const override { return QDateTime::currentDateTimeUtc(); }
};

}  // namespace brantor::platform
