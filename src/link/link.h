#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "platform/serial_port.h"
#include "platform/timing.h"

namespace brantor::platform {
class SettingsStore;
class Ui;
}  // namespace brantor::platform

namespace brantor::state {
struct AppState;
}

namespace brantor::link {

// Settings section that mirrors every parameter written, by decimal address; in demo mode it
// stands in for the instrument's parameter memory.
inline constexpr char kMirrorSection[] = "EEPROM";

// Port number after a failed open: 1..14 advance by one, anything else wraps to 1.
int NextComPort(int comPort);

// The one conversation with the instrument: the serial port, the reply time-out timer, the
// transaction with its retries and baud fallback, and the parameter memory.
class Link : public QObject {
    Q_OBJECT

  public:
    // Which device a port number stands for.
    using DeviceResolver = std::function<QString(int comPort)>;

    // Ports resolve through the settings store ("Ports" section on Linux).
    Link(const state::AppState& app, platform::Ui& ui, platform::SettingsStore& settings,
         platform::Timing timing, QObject* parent = nullptr);
    Link(const state::AppState& app, platform::Ui& ui, platform::SettingsStore& settings,
         platform::Timing timing, DeviceResolver deviceFor, QObject* parent = nullptr);

    // Open the port of ComPort at that speed. On failure the port stays closed and ComPort
    // advances to the next number. True when the port is open afterwards.
    bool OpenPort9600();
    bool OpenPort115200();
    void ClosePort();
    bool PortOpen() const;

    // Sends one command and waits for its acknowledged reply: up to ten tries, the speed
    // switched after the third. Refused (false, nothing touched) while another one waits.
    bool Transact(QByteArrayView code, std::int32_t parameter, std::int32_t demoValue);

    // The instrument's parameter memory; writes are mirrored in the "EEPROM" section first.
    bool ReadParam16(int address);
    bool ReadParam32(int address);
    bool WriteParam16(int address, std::int32_t value);
    bool WriteParam32(int address, std::int32_t value);

    int ComPort() const { return comPort_; }
    void SetComPort(int comPort) { comPort_ = comPort; }
    bool HighBaud() const { return highBaud_; }
    bool Variant9600() const { return variant9600_; }
    void SetVariant9600(bool variant9600) { variant9600_ = variant9600; }
    bool DemoMode() const { return demoMode_; }
    void SetDemoMode(bool demoMode) { demoMode_ = demoMode; }
    std::int32_t ReplyValue() const { return replyValue_; }
    int ReplyHigh() const { return replyHigh_; }
    int ReplyLow() const { return replyLow_; }
    const QByteArray& LastCommand() const { return lastCommand_; }
    const QByteArray& LastReply() const { return lastReply_; }
    const QString& LastLinkError() const { return lastLinkError_; }
    bool LinkTimedOut() const { return linkTimedOut_; }
    bool TransferTimedOut() const { return transferTimedOut_; }
    bool Busy() const { return busy_; }

    // The reply time-out timer and the pacing timer of the firmware transfer; single-shot,
    // a tick sets LinkTimedOut or TransferTimedOut.
    QTimer& Tim_Link() { return timLink_; }
    QTimer& Tim_Transfer() { return timTransfer_; }
    const platform::Timing& Timing() const { return timing_; }

  private:
    enum class ReadResult { Complete, TimedOut, PortFailed };

    bool OpenPort(int baud);
    ReadResult ReadReply();
    bool DecodesAsData();
    bool ReadParam(int address, QByteArrayView readCode);
    bool WriteParam(int address, std::int32_t value, QByteArrayView writeCode);
    bool FailWithNoCommunication();
    QString CorruptDataText() const;
    QString Text(const char* german, const char* english) const;

    const state::AppState& app_;
    platform::Ui& ui_;
    platform::SettingsStore& settings_;
    platform::Timing timing_;
    DeviceResolver deviceFor_;
    platform::SerialPort port_;
    QTimer timLink_;
    QTimer timTransfer_;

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
    bool linkTimedOut_ = false;
    bool transferTimedOut_ = false;
    bool busy_ = false;
};

}  // namespace brantor::link
