#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "firmware/firmware_transfer.h"

namespace brantor::link {
class TransferLine;
}

namespace brantor::firmware {

// What a running transfer shows the operator.
class TransferDisplay {
  public:
    virtual ~TransferDisplay() = default;

    // "Link waiting ...", "Erase Flash", a record's address, "Error", "Done".
    virtual void ShowProgress(const QString& text) = 0;
    // The link indicator blinks at each tick of the link timer.
    virtual void ToggleIndicator() = 0;
};

// Drives the transfer machine on the line the link lends, as the link drives its transactions:
// it waits for characters, the timers' ticks, the port failing and the operator's stop, feeds
// each to the machine once and carries out what the machine asks for.
class TransferDriver {
  public:
    explicit TransferDriver(TransferDisplay& display);

    // Sends the checked records of an image (without the stop record) and returns how the
    // transfer ended.
    transfer_step::End Run(link::TransferLine& line, QList<QByteArray> records);
    // The operator stops; the running transfer serves it when it next wakes.
    void RequestAbandon();

    // Run has not returned yet.
    bool Running() const;
    // The last transfer sent the erase code: the flash may be erased or half written.
    bool EraseCodeSent() const;

  private:
    // Carries out the machine's steps, feeding back what they lead to (a failed write, the
    // output drained).
    void Carry(link::TransferLine& line, const TransferSteps& steps);

    TransferDisplay& display_;
    std::optional<FirmwareTransfer> transfer_;
    std::optional<transfer_step::End> end_;
    bool abandonRequested_ = false;
    // A timer's tick fed to the machine already: its flag stays up until the timer is restarted,
    // also from one transfer to the next.
    bool linkTickFed_ = false;
    bool transferTickFed_ = false;
};

}  // namespace brantor::firmware
