#include "link/link.h"

#include <QScopeGuard>

#include "link/command_catalogue.h"
#include "link/frame_codec.h"
#include "link/reply_collector.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/wait.h"
#include "state/app_state.h"

namespace brantor::link {
namespace {

using namespace std::chrono_literals;

constexpr int kTries = 10;
constexpr int kTryBeforeSpeedChange = 3;
constexpr int kLowBaud = 9600;
constexpr int kHighBaud = 115200;

}  // namespace

int NextComPort(int comPort) {
    return comPort >= 1 && comPort <= 14 ? comPort + 1 : 1;
}

Link::Link(const state::AppState& app, platform::Ui& ui, platform::SettingsStore& settings,
           platform::Timing timing, QObject* parent)
    : Link(
          app, ui, settings, timing,
          [&settings](int comPort) { return platform::PortDevice(comPort, settings); }, parent) {}

Link::Link(const state::AppState& app, platform::Ui& ui, platform::SettingsStore& settings,
           platform::Timing timing, DeviceResolver deviceFor, QObject* parent)
    : QObject(parent),
      app_(app),
      ui_(ui),
      settings_(settings),
      timing_(timing),
      deviceFor_(std::move(deviceFor)) {
    for (QTimer* timer : {&timLink_, &timTransfer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    timLink_.setInterval(timing_.Scaled(500ms));
    timTransfer_.setInterval(timing_.Scaled(10ms));
    connect(&timLink_, &QTimer::timeout, this, [this] { linkTimedOut_ = true; });
    connect(&timTransfer_, &QTimer::timeout, this, [this] { transferTimedOut_ = true; });
}

bool Link::OpenPort9600() {
    return OpenPort(kLowBaud);
}

bool Link::OpenPort115200() {
    return OpenPort(kHighBaud);
}

bool Link::OpenPort(int baud) {
    highBaud_ = baud == kHighBaud;
    if (port_.Open(deviceFor_(comPort_), baud)) return true;
    comPort_ = NextComPort(comPort_);
    return false;
}

void Link::ClosePort() {
    port_.Close();
}

bool Link::PortOpen() const {
    return port_.IsOpen();
}

QString Link::Text(const char* german, const char* english) const {
    return state::ByLanguage(app_.Language, QString::fromUtf8(german), QString::fromUtf8(english));
}

bool Link::Transact(QByteArrayView code, std::int32_t parameter, std::int32_t demoValue) {
    if (busy_) return false;
    if (demoMode_) {
        replyValue_ = demoValue;
        return true;
    }
    busy_ = true;
    const auto done = qScopeGuard([this] { busy_ = false; });

    lastCommand_ = code.toByteArray();
    const QByteArray frame = BuildFrame(code, parameter);
    lastLinkError_.clear();
    lastReply_.clear();
    timLink_.setInterval(timing_.Scaled(ReplyTimeout(code)));

    if (!port_.DiscardInput()) return FailWithNoCommunication();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        if (!port_.Write(frame)) return FailWithNoCommunication();
        const ReadResult read = ReadReply();
        if (read == ReadResult::PortFailed) return FailWithNoCommunication();

        QByteArrayView tail;
        if (read == ReadResult::Complete) {
            tail = QByteArrayView(lastReply_).last(kLineLength);
            if (!DecodesAsData()) {
                lastLinkError_ = CorruptDataText();
                tail = {};
            }
        }
        if (tail == kErrorLine) lastLinkError_ = CorruptDataText();
        if (tail == kAcknowledgement) {
            variant9600_ = !highBaud_;
            return true;
        }
        if (attempt == kTryBeforeSpeedChange) {
            port_.Close();
            highBaud_ ? OpenPort9600() : OpenPort115200();
        }
    }
    if (lastLinkError_.isEmpty()) return FailWithNoCommunication();
    return false;
}

// Applies the data line of a complete reply to ReplyValue (and the halves); true when the
// command carries no data or its data line is valid.
bool Link::DecodesAsData() {
    switch (ReplyClassOf(lastCommand_)) {
        case ReplyClass::Plain:
            return true;
        case ReplyClass::Data16: {
            const Reply16 reply = DecodeReply16(lastReply_);
            replyValue_ = reply.value;
            return reply.valid;
        }
        case ReplyClass::Data32: {
            const Reply32 reply = DecodeReply32(lastReply_);
            replyValue_ = reply.value;
            if (reply.hasHalves) {
                replyHigh_ = reply.high;
                replyLow_ = reply.low;
            }
            return reply.valid;
        }
    }
    return false;
}

QString Link::CorruptDataText() const {
    return Text("Fehler Daten Kommunkation korrupt", "Error communicaion data corrupt");
}

bool Link::FailWithNoCommunication() {
    const QString text = Text("Keine Kommunikation", "No communication");
    ui_.MessageBox(text, text, platform::Buttons::Ok, platform::Icon::None);
    lastLinkError_ = Text("Fehler Kommunikation !", "Error communication !");
    return false;
}

Link::ReadResult Link::ReadReply() {
    ReplyCollector collector(ExpectedReplyLength(lastCommand_));
    lastReply_.clear();
    linkTimedOut_ = false;
    timLink_.start();  // the whole reply must arrive within this one interval
    for (;;) {
        platform::WaitUntil(
            [this] { return linkTimedOut_ || !port_.IsOpen() || port_.BytesAvailable() > 0; });
        if (!port_.IsOpen()) return ReadResult::PortFailed;
        if (linkTimedOut_) {
            lastLinkError_ = Text("Fehler Timeout Kommunikation", "Error timeout communication");
            return ReadResult::TimedOut;
        }
        const bool complete = collector.Feed(port_.ReadAll());
        lastReply_ = collector.Reply();
        if (complete) return ReadResult::Complete;
    }
}

bool Link::ReadParam(int address, QByteArrayView readCode) {
    if (demoMode_) {
        replyValue_ = settings_.ReadInt(kMirrorSection, QString::number(address)).value_or(0);
        return true;
    }
    return Transact("T0", address, 0) && Transact(readCode, 0, 0);
}

bool Link::WriteParam(int address, std::int32_t value, QByteArrayView writeCode) {
    settings_.Write(kMirrorSection, QString::number(address), value);
    if (demoMode_) return true;
    return Transact("T0", address, 0) && Transact(writeCode, value, 0);
}

bool Link::ReadParam16(int address) {
    return ReadParam(address, "T2");
}

bool Link::ReadParam32(int address) {
    return ReadParam(address, "T4");
}

bool Link::WriteParam16(int address, std::int32_t value) {
    return WriteParam(address, value, "T1");
}

bool Link::WriteParam32(int address, std::int32_t value) {
    return WriteParam(address, value, "T3");
}

}  // namespace brantor::link
