#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>

#include <chrono>
#include <functional>

namespace brantor::link {

// The line lent to a firmware transfer. It writes and reads raw characters and runs the link's
// two timers; a tick only raises its flag. The link implements it on its port; tests play a
// script.
class TransferLine {
  public:
    virtual ~TransferLine() = default;

    virtual bool Write(QByteArrayView bytes) = 0;
    // Everything that arrived since the last call.
    virtual QByteArray TakeArrived() = 0;
    virtual qint64 ArrivedCount() const = 0;
    virtual void DiscardArrived() = 0;
    // Lets events run until the condition holds: characters, the timers' ticks, the port failing
    // and the operator's clicks all arrive as events. No deadline: the ticks go on.
    virtual void WaitUntil(const std::function<bool()>& condition) = 0;
    // Lets events run until every character written has gone to the line; false when the port
    // closed or the deadline passed first.
    virtual bool WaitUntilSent(QDeadlineTimer deadline) = 0;
    virtual bool PortOpen() const = 0;

    // Single-shot timers, restarted by each start.
    virtual void StartLinkTimer(std::chrono::milliseconds interval) = 0;
    virtual bool LinkTimedOut() const = 0;
    virtual void StartTransferTimer(std::chrono::milliseconds interval) = 0;
    virtual bool TransferTimedOut() const = 0;
};

}  // namespace brantor::link
