/*
 * Carries out the conversation with the instrument on one serial port. Transact builds a
 * Transaction, hands the steps it returns to Drive, which carries each out through a Carry
 * overload on the port and Tim_Link, then waits in a nested event loop until a Finished step
 * arrives. While it waits, the port's signals and Tim_Link's ticks feed the same Transaction, and
 * the steps it answers with are driven in turn. Finish copies decoded data into ReplyValue and its
 * siblings, sets the error text and may show a box. BeginTransfer lends the port and both timers
 * to a firmware transfer through LentLine, whose lifetime keeps the link busy.
 */
#include "link/link.h"

#include <QLoggingCategory>
#include <QTime>

#include <algorithm>

#include "link/command_catalogue.h"
#include "link/frame_codec.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/wait.h"

// The traffic log for service work: off unless switched on by a logging rule
// (QT_LOGGING_RULES="brantor.link.debug=true").
Q_LOGGING_CATEGORY(lcLink, "brantor.link", QtWarningMsg)

namespace brantor::link {
namespace {

using namespace std::chrono_literals;

// The transfer's pauses pace the boot loader. The dispatcher wakes a timer up to half a
// millisecond late on a busy machine, twice a record, which adds up over thousands of records;
// so Tim_Transfer wakes this much early and the rest is waited awake.
constexpr auto kTransferWakeEarly = 1ms;

// Milliseconds are included so that tries, time-outs and late bytes can be timed against each
// other in the log.
QString Now() {
    return QTime::currentTime().toString(u"HH:mm:ss.zzz");
}

// Control characters of a frame or reply written out, so that a log line stays one line.
QString Printable(QByteArrayView bytes) {
    QString text;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += u"\\r";
        } else if (c == '\n') {
            text += u"\\n";
        } else if (code < 0x20 || code >= 0x7F) {
            // Any other byte is written as two lower-case hex digits, for example 0x1B as \x1b and
            // 0xFF as \xff.
            text += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        } else {
            text += QLatin1Char(c);
        }
    }
    return text;
}

// How the line came up, for the log: a second program cannot talk into an exclusive line, and a
// USB adapter without low latency holds replies back for its latency timer.
QString ModesText(bool opened, const platform::LineModes& modes) {
    // A port that did not open has no modes worth reporting, so the log line then ends after the
    // speed.
    if (!opened) return {};
    return QStringLiteral("exclusive=%1 low-latency=%2")
        .arg(modes.exclusive ? u"yes" : u"no", modes.lowLatency ? u"yes" : u"no");
}

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Acknowledged:
            return "acknowledged";
        case Verdict::ErrorLine:
            return "error line";
        case Verdict::CorruptData:
            return "corrupt data";
        case Verdict::Unrecognised:
            return "unrecognised";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

}  // namespace

// Example: 3 gives 4, 14 gives 15, and both 15 and 0 give 1, so failed opens cycle through ports 1
// to 15.
int NextComPort(int comPort) {
    return comPort >= 1 && comPort <= 14 ? comPort + 1 : 1;
}

// The resolver captures the settings store by reference, so the store must outlive the Link.
Link::Link(platform::Ui& ui, platform::SettingsStore& settings, platform::Timing timing,
           QObject* parent)
    : Link(
          ui, settings, timing,
          [&settings](int comPort) { return platform::PortDevice(comPort, settings); }, parent) {}

Link::Link(platform::Ui& ui, platform::SettingsStore& settings, platform::Timing timing,
           DeviceResolver deviceFor, QObject* parent)
    : QObject(parent),
      InstrumentLink(settings),
      ui_(ui),
      timing_(timing),
      deviceFor_(std::move(deviceFor)) {
    // Both timers are single-shot: each start arms exactly one tick.
    for (QTimer* timer : {&timLink_, &timTransfer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    // Defaults only; every start below passes its own scaled interval.
    timLink_.setInterval(timing_.Scaled(500ms));
    timTransfer_.setInterval(timing_.Scaled(10ms));
    connect(&timLink_, &QTimer::timeout, this, &Link::OnLinkTimerTick);
    connect(&timTransfer_, &QTimer::timeout, this, &Link::OnTransferTimerTick);
    // Port signals reach the Transaction only while one is under way; OnDataArrived and OnLineLost
    // check for it.
    connect(&port_, &platform::SerialPort::DataArrived, this, &Link::OnDataArrived);
    connect(&port_, &platform::SerialPort::LineLost, this, &Link::OnLineLost);
}

Link::~Link() = default;

Outcome Link::OpenPort9600() {
    if (Busy()) return Outcome::Refused;
    return OpenAt(Transaction::kLowBaud) ? Outcome::Succeeded : Outcome::Failed;
}

Outcome Link::OpenPort115200() {
    if (Busy()) return Outcome::Refused;
    return OpenAt(Transaction::kHighBaud) ? Outcome::Succeeded : Outcome::Failed;
}

bool Link::OpenAt(int baud) {
    // An explicit open replaces any reopen still pending after the device vanished.
    replug_.Forget();
    highBaud_ = baud == Transaction::kHighBaud;
    const QString device = deviceFor_(comPort_);
    const bool opened = port_.Open(device, baud);
    qCDebug(lcLink).noquote() << Now() << "port" << comPort_ << device
                              << (opened ? "opened at" : "failed to open at") << baud
                              << ModesText(opened, port_.Modes());
    // Advancing here means the next open tries the next port number, for example a failure on port
    // 3 leaves ComPort at 4.
    if (!opened) comPort_ = NextComPort(comPort_);
    return opened;
}

Outcome Link::ClosePort() {
    if (Busy()) return Outcome::Refused;
    // Forgotten so the next transaction does not reopen a port closed on purpose.
    replug_.Forget();
    port_.Close();
    qCDebug(lcLink).noquote() << Now() << "port" << comPort_ << "closed";
    return Outcome::Succeeded;
}

Outcome Link::SetComPort(int comPort) {
    if (Busy()) return Outcome::Refused;
    replug_.Forget();
    comPort_ = comPort;
    return Outcome::Succeeded;
}

bool Link::PortOpen() const {
    return port_.IsOpen();
}

QString Link::ErrorText(LinkError error) const {
    switch (error) {
        case LinkError::None:
            return {};
        case LinkError::TimedOut:
            return tr("Error timeout communication");
        case LinkError::CorruptData:
            return tr("Error communicaion data corrupt");
        case LinkError::NoCommunication:
            return tr("Error communication !");
    }
    return {};
}

TransactResult Link::Transact(QByteArrayView code, std::int32_t parameter, std::int32_t demoValue) {
    // Transact runs an event loop while it waits, so a handler could call it again; that call, any
    // call during a transfer, and every call after Abandon are refused.
    if (Busy() || abandoned_) {
        qCDebug(lcLink).noquote() << Now() << "refused" << code.toByteArray();
        return {Outcome::Refused, std::nullopt, std::nullopt};
    }
    // Demo mode sends nothing and leaves LastCommand, LastReply and LastLinkError as they were.
    if (demoMode_) {
        replyValue_ = demoValue;
        return {Outcome::Succeeded, demoValue, std::nullopt};
    }

    // Per-transaction state is cleared before the machine starts, so the getters describe only
    // this transaction.
    lastCommand_ = code.toByteArray();
    lastLinkError_.clear();
    lastReply_.clear();
    finished_.reset();
    // Looking for the device costs a file system call: only after it vanished.
    const std::optional<int> reopenAt =
        replug_.Pending() ? replug_.ReopenAt(platform::DevicePresent(deviceFor_(comPort_)))
                          : std::nullopt;
    // Without a pending reopen, the transaction starts at the speed the port was last opened or
    // reopened at.
    const int baud = highBaud_ ? Transaction::kHighBaud : Transaction::kLowBaud;
    transaction_.emplace(code, parameter, reopenAt.value_or(baud), reopenAt.has_value());
    Drive(transaction_->Start());
    // Tim_Link ends every try, so the machine always finishes.
    platform::WaitUntil([this] { return finished_.has_value(); }, QDeadlineTimer::Forever);
    // Still busy while Finish may show the operator a box: nothing else starts meanwhile.
    const TransactResult result = Finish(*finished_);
    // Reset only after Finish, so Busy stays true while a box may be open.
    transaction_.reset();
    return result;
}

// Carries out what the machine asks, feeding back a port that fails on the way.
void Link::Drive(Transaction::Steps steps) {
    // On the first step whose port action fails, the rest of the batch is dropped and the
    // machine's answer to the failure is driven instead.
    for (const Transaction::Step& next : steps) {
        const bool portWorked = std::visit([this](const auto& step) { return Carry(step); }, next);
        if (!portWorked) {
            qCDebug(lcLink).noquote() << Now() << "port" << comPort_ << "failed";
            Drive(transaction_->PortFailed());
            return;
        }
    }
}

bool Link::Carry(const step::Reopen& reopen) {
    // The speed is recorded even if the open fails, so the next transaction starts at the speed
    // this one last tried.
    highBaud_ = reopen.baud == Transaction::kHighBaud;
    const QString device = deviceFor_(comPort_);
    // Unlike OpenAt, a failure leaves ComPort alone: the device was there a moment ago.
    const bool opened = port_.Open(device, reopen.baud);
    qCDebug(lcLink).noquote() << Now() << "port" << comPort_ << device
                              << (opened ? "reopened at" : "failed to reopen at") << reopen.baud
                              << ModesText(opened, port_.Modes());
    return opened;
}

bool Link::Carry(const step::DiscardInput&) {
    return port_.DiscardInput();
}

bool Link::Carry(const step::OpenAt& open) {
    // Going through OpenAt means a failed open forgets the pending reopen and advances ComPort,
    // unlike Reopen.
    port_.Close();
    // A failed reopen leaves the port closed: the next write fails.
    OpenAt(open.baud);
    return true;
}

bool Link::Carry(const step::WriteFrame&) {
    const QByteArray& frame = transaction_->Frame();
    qCDebug(lcLink).noquote() << Now() << "try" << transaction_->Try() << "sent" << Printable(frame)
                              << "at" << transaction_->Baud();
    // Cleared for each try, so LastReply shows only the bytes of the current try.
    lastReply_.clear();
    return port_.Write(frame);
}

bool Link::Carry(const step::ArmTimeout& arm) {
    // The same flag is read by a transfer through LentLine, so it is reset on every arm.
    linkTimedOut_ = false;
    timLink_.start(timing_.Scaled(arm.interval));
    return true;
}

bool Link::Carry(const step::Judged& judged) {
    qCDebug(lcLink).noquote() << Now() << "reply" << Printable(transaction_->Reply()) << "at"
                              << transaction_->Baud() << VerdictName(judged.verdict);
    return true;
}

bool Link::Carry(const step::Settle& settle) {
    qCDebug(lcLink).noquote() << Now() << "settling" << settle.interval.count() << "ms";
    // The settling pause reuses Tim_Link; its tick reaches TimedOut like a time-out, and
    // IsSettling tells the two apart.
    timLink_.start(timing_.Scaled(settle.interval));
    return true;
}

bool Link::Carry(const step::Finished& finished) {
    // Stopped so that a tick still pending cannot reach the next transaction; setting finished_
    // ends the wait in Transact.
    timLink_.stop();
    finished_ = finished;
    return true;
}

void Link::OnDataArrived() {
    // Without a running transaction the bytes are left in the port, where a transfer collects them
    // with TakeArrived.
    if (!transaction_ || transaction_->IsFinished()) return;
    const QByteArray chunk = port_.ReadAll();
    if (transaction_->IsSettling())
        qCDebug(lcLink).noquote() << Now() << "dropped late" << Printable(chunk);
    Transaction::Steps steps = transaction_->BytesArrived(chunk);
    // Mirrors the reply the Transaction has gathered so far, not just this chunk.
    lastReply_ = transaction_->Reply();
    Drive(std::move(steps));
}

void Link::OnLinkTimerTick() {
    // Set even without a transaction, because a transfer polls this flag through LentLine.
    linkTimedOut_ = true;
    if (!transaction_ || transaction_->IsFinished()) return;
    if (transaction_->IsSettling())
        qCDebug(lcLink).noquote() << Now() << "settled";
    else
        qCDebug(lcLink).noquote() << Now() << "try" << transaction_->Try() << "timed out with"
                                  << Printable(transaction_->Reply());
    Drive(transaction_->TimedOut());
}

void Link::OnTransferTimerTick() {
    // The rest of the pause is waited awake: a millisecond at most.
    while (std::chrono::steady_clock::now() < transferDue_) {
    }
    // Set only after transferDue_ has passed, so a transfer never sees its pause end early.
    transferTimedOut_ = true;
}

void Link::OnLineLost() {
    qCDebug(lcLink).noquote() << Now() << "port" << comPort_ << "lost its line";
    // The speed of the lost line is kept so that the reopen uses it.
    replug_.Vanished(highBaud_ ? Transaction::kHighBaud : Transaction::kLowBaud);
    if (transaction_ && !transaction_->IsFinished()) Drive(transaction_->PortFailed());
}

void Link::Abandon() {
    // Set before the waiting transaction is ended, so nothing started from its handlers gets
    // through.
    abandoned_ = true;
    if (transaction_ && !transaction_->IsFinished()) Drive(transaction_->Abandon());
}

TransactResult Link::Finish(const step::Finished& finished) {
    // Without decoded data the previous ReplyValue stays, and without halves ReplyHigh and
    // ReplyLow keep values from an older reply.
    if (finished.decoded) {
        replyValue_ = finished.decoded->value;
        if (finished.decoded->halves) {
            replyHigh_ = finished.decoded->halves->high;
            replyLow_ = finished.decoded->halves->low;
        }
    }
    // Set on success too, where LinkError::None gives an empty text.
    lastLinkError_ = ErrorText(finished.error);
    if (finished.tellNoCommunication) {
        // Shown here, after the wait, and not from inside the port's signal.
        const QString text = tr("No communication");
        ui_.MessageBox(text, text, platform::Buttons::Ok, platform::Icon::None);
    }
    if (finished.outcome != Outcome::Succeeded)
        return {finished.outcome, std::nullopt, std::nullopt};
    // Only a successful transaction updates this, from the speed that finally answered: a reply
    // after the switch to 9600 baud sets it true.
    variant9600_ = finished.baud == Transaction::kLowBaud;
    if (!finished.decoded) return {Outcome::Succeeded, std::nullopt, std::nullopt};
    return {Outcome::Succeeded, finished.decoded->value, finished.decoded->halves};
}

// The transfer's line on the link's port and timers. The link takes the line back when this
// goes.
class LentLine final : public TransferLine {
  public:
    explicit LentLine(Link& link);
    ~LentLine() override;
    LentLine(const LentLine&) = delete;
    LentLine& operator=(const LentLine&) = delete;

    bool Write(QByteArrayView bytes) override;
    QByteArray TakeArrived() override;
    qint64 ArrivedCount() const override;
    void DiscardArrived() override;
    void WaitUntil(const std::function<bool()>& condition) override;
    bool WaitUntilSent(QDeadlineTimer deadline) override;
    bool PortOpen() const override;
    void StartLinkTimer(std::chrono::milliseconds interval) override;
    bool LinkTimedOut() const override { return link_.linkTimedOut_; }
    void StartTransferTimer(std::chrono::milliseconds interval) override;
    bool TransferTimedOut() const override { return link_.transferTimedOut_; }

  private:
    Link& link_;
};

std::unique_ptr<TransferLine> Link::BeginTransfer() {
    // Only one LentLine exists at a time, because constructing it sets transferring_ and so makes
    // Busy true.
    if (Busy() || abandoned_) return nullptr;
    return std::make_unique<LentLine>(*this);
}

LentLine::LentLine(Link& link) : link_(link) {
    link_.transferring_ = true;
}

LentLine::~LentLine() {
    // Both timers are stopped so that no tick from the transfer lands in a later transaction.
    link_.timLink_.stop();
    link_.timTransfer_.stop();
    link_.transferring_ = false;
}

bool LentLine::Write(QByteArrayView bytes) {
    qCDebug(lcLink).noquote() << Now() << "transfer sent" << Printable(bytes);
    return link_.port_.Write(bytes);
}

QByteArray LentLine::TakeArrived() {
    QByteArray arrived = link_.port_.ReadAll();
    if (!arrived.isEmpty())
        qCDebug(lcLink).noquote() << Now() << "transfer got" << Printable(arrived);
    return arrived;
}

qint64 LentLine::ArrivedCount() const {
    // Counts bytes waiting in the port without taking them.
    return link_.port_.BytesAvailable();
}

void LentLine::DiscardArrived() {
    link_.port_.DiscardInput();
}

// No deadline: the condition must turn true by itself, for example through a timer flag or the
// port.
void LentLine::WaitUntil(const std::function<bool()>& condition) {
    platform::WaitUntil(condition, QDeadlineTimer(QDeadlineTimer::Forever));
}

bool LentLine::WaitUntilSent(QDeadlineTimer deadline) {
    platform::SerialPort& port = link_.port_;
    // True only when all output left the port and the port is still open; a closed port or the
    // deadline gives false.
    return platform::WaitUntil([&port] { return !port.IsOpen() || port.BytesToWrite() == 0; },
                               deadline) &&
           port.IsOpen();
}

bool LentLine::PortOpen() const {
    return link_.port_.IsOpen();
}

void LentLine::StartLinkTimer(std::chrono::milliseconds interval) {
    link_.linkTimedOut_ = false;
    link_.timLink_.start(link_.timing_.Scaled(interval));
}

void LentLine::StartTransferTimer(std::chrono::milliseconds interval) {
    link_.transferTimedOut_ = false;
    // Example with a scale of 1: a 10 ms pause arms the timer at 9 ms and sets the due time 10 ms
    // ahead. OnTransferTimerTick then waits out the last millisecond awake. A pause of 1 ms or
    // less arms the timer at 0 ms.
    const std::chrono::milliseconds scaled = link_.timing_.Scaled(interval);
    link_.transferDue_ = std::chrono::steady_clock::now() + scaled;
    link_.timTransfer_.start(std::max(scaled - kTransferWakeEarly, 0ms));
}

}  // namespace brantor::link
