#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "link/instrument_link.h"
#include "link/replug.h"
#include "link/transaction.h"
#include "link/transfer_line.h"
#include "platform/serial_port.h"
#include "platform/timing.h"

namespace brantor::platform {
class SettingsStore;
class Ui;
}  // namespace brantor::platform

namespace brantor::link {

class LentLine;

// Port number after a failed open: 1..14 advance by one, anything else wraps to 1.
int NextComPort(int comPort);

// The one conversation with the instrument: it owns the serial port and the two timers, and
// drives one Transaction at a time on them. While a transaction waits (or a firmware transfer
// holds the line) every call that would send, close, reopen or switch the port is refused.
// A device that vanished under the open port is reopened by the next transaction that finds it
// there again (Replug), so an adapter pulled and plugged back in works on.
class Link : public QObject, public InstrumentLink {
    Q_OBJECT

  public:
    // Which device a port number stands for.
    using DeviceResolver = std::function<QString(int comPort)>;

    // Ports resolve through the settings store ("Ports" section on Linux).
    Link(platform::Ui& ui, platform::SettingsStore& settings, platform::Timing timing,
         QObject* parent = nullptr);
    Link(platform::Ui& ui, platform::SettingsStore& settings, platform::Timing timing,
         DeviceResolver deviceFor, QObject* parent = nullptr);
    ~Link() override;

    // Open the port of ComPort at that speed (closing it first). On failure the port stays
    // closed and ComPort advances to the next number.
    Outcome OpenPort9600();
    Outcome OpenPort115200();
    Outcome ClosePort();
    Outcome SetComPort(int comPort);
    bool PortOpen() const;

    // Up to ten tries, the speed switched after the third. The decoded data comes with the
    // result; ReplyValue and its siblings keep the last value decoded, as before. After the
    // device vanished, the first transaction that finds it back reopens it first, once.
    TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                            std::int32_t demoValue) override;

    // The program is ending: a waiting transaction finishes at once without telling the
    // operator anything, and every later call is refused.
    void Abandon();

    // The line for a firmware transfer: raw bytes and the two timers. Nothing while a
    // transaction waits or another transfer holds it; while it is held, transactions and port
    // changes are refused.
    std::unique_ptr<TransferLine> BeginTransfer();

    int ComPort() const { return comPort_; }
    // The device that ComPort stands for.
    QString Device() const { return deviceFor_(comPort_); }
    bool HighBaud() const { return highBaud_; }
    bool Variant9600() const override { return variant9600_; }
    void SetVariant9600(bool variant9600) { variant9600_ = variant9600; }
    bool DemoMode() const override { return demoMode_; }
    bool LineLost() const override { return !demoMode_ && !port_.IsOpen(); }
    void SetDemoMode(bool demoMode) { demoMode_ = demoMode; }
    std::int32_t ReplyValue() const { return replyValue_; }
    int ReplyHigh() const { return replyHigh_; }
    int ReplyLow() const { return replyLow_; }
    const QByteArray& LastCommand() const { return lastCommand_; }
    const QByteArray& LastReply() const { return lastReply_; }
    const QString& LastLinkError() const { return lastLinkError_; }
    // A transaction waits or a transfer holds the line.
    bool Busy() const { return transaction_ || transferring_; }
    const platform::Timing& Timing() const { return timing_; }

  private:
    friend class LentLine;

    bool OpenAt(int baud);
    void Drive(Transaction::Steps steps);
    // One step of the machine on the port and the timer; false when the port failed.
    bool Carry(const step::Reopen& reopen);
    bool Carry(const step::DiscardInput&);
    bool Carry(const step::OpenAt& open);
    bool Carry(const step::WriteFrame&);
    bool Carry(const step::ArmTimeout& arm);
    bool Carry(const step::Judged& judged);
    bool Carry(const step::Settle& settle);
    bool Carry(const step::Finished& finished);
    void OnDataArrived();
    void OnLinkTimerTick();
    void OnTransferTimerTick();
    void OnLineLost();
    TransactResult Finish(const step::Finished& finished);
    QString ErrorText(LinkError error) const;

    platform::Ui& ui_;
    platform::Timing timing_;
    DeviceResolver deviceFor_;
    platform::SerialPort port_;
    QTimer timLink_;      // Tim_Link: reply time-out, and the transfer's link indicator
    QTimer timTransfer_;  // Tim_Transfer: pacing of the firmware transfer

    std::optional<Transaction> transaction_;  // the one under way
    std::optional<step::Finished> finished_;
    Replug replug_;
    bool transferring_ = false;
    bool abandoned_ = false;

    int comPort_ = 1;
    bool highBaud_ = false;
    bool variant9600_ = false;
    bool demoMode_ = false;
    std::int32_t replyValue_ = 0;
    int replyHigh_ = 0;
    int replyLow_ = 0;
    QByteArray lastCommand_;
    QByteArray lastReply_;
    QString lastLinkError_;
    bool linkTimedOut_ = false;      // LinkTimedOut: set by a tick of Tim_Link
    bool transferTimedOut_ = false;  // TransferTimedOut: set by a tick of Tim_Transfer
    // When the running pause of Tim_Transfer ends.
    std::chrono::steady_clock::time_point transferDue_;
};

}  // namespace brantor::link
