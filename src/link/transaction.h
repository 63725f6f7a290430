#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "link/reply_collector.h"
#include "link/results.h"

namespace brantor::link {

// The error a transaction records, named for the operator by the link's texts.
enum class LinkError { None, TimedOut, CorruptData, NoCommunication };

// How a complete reply was judged: the acknowledgement, the error line, a data line that failed
// its check, or a line of the right length that is none of these.
enum class Verdict { Acknowledged, ErrorLine, CorruptData, Unrecognised };

// The data line of a complete reply as decoded, checked or not: a failed transaction still
// leaves what it decoded in ReplyValue.
struct DecodedReply {
    std::int32_t value = 0;
    std::optional<Halves> halves;

    bool operator==(const DecodedReply&) const = default;
};

namespace step {
// The device vanished under the port since the last transaction and is there again: open it at
// this speed on the same port number. If it does not open, the port failed.
struct Reopen {
    int baud;
};
struct DiscardInput {};
// Close the port and open it again at this speed.
struct OpenAt {
    int baud;
};
// Write the transaction's frame (Transaction::Frame), the same on every try.
struct WriteFrame {};
// Start the reply time-out of a try; the whole reply must arrive within it.
struct ArmTimeout {
    std::chrono::milliseconds interval;
};
// A complete reply was judged; the transaction goes on, settles or finishes in the same step.
struct Judged {
    Verdict verdict;
};
// The reply was taken, but a try that timed out may still be answered: wait this long, throwing
// away what arrives, so that the late reply cannot pass for the next transaction's.
struct Settle {
    std::chrono::milliseconds interval;
};
struct Finished {
    Outcome outcome = Outcome::Failed;  // Succeeded or Failed
    LinkError error = LinkError::None;  // the last error recorded, also after a success
    bool tellNoCommunication = false;   // the "no communication" box is due
    std::optional<DecodedReply> decoded;
    int baud = 0;  // speed of the last try
};
}  // namespace step

// One transaction as a machine without a port, a timer or an event loop: it is told what
// happened on the line and answers with what the driver is to do. One command is written up to
// ten times; after the third failed try the other speed is tried. Input is discarded once, before
// the first try, after the reopen of a vanished device when there is one. A reply taken after a
// timed-out try is followed by one more time-out's wait for the replies still under way. The
// driver starts it, feeds it until it finishes, and feeds it nothing after.
class Transaction {
  public:
    using Step = std::variant<step::Reopen, step::DiscardInput, step::OpenAt, step::WriteFrame,
                              step::ArmTimeout, step::Judged, step::Settle, step::Finished>;
    using Steps = std::vector<Step>;

    static constexpr int kTries = 10;
    static constexpr int kTryBeforeSpeedChange = 3;
    static constexpr int kLowBaud = 9600;
    static constexpr int kHighBaud = 115200;

    // The port runs at baud when the transaction starts; with reopenFirst, the device vanished
    // under it and is to be opened again at that speed first.
    Transaction(QByteArrayView code, std::int32_t parameter, int baud, bool reopenFirst = false);

    Steps Start();
    Steps BytesArrived(QByteArrayView chunk);
    // The try's time-out ran out, or the wait after the reply taken did.
    Steps TimedOut();
    // The port raised an error: the transaction ends at once and the operator is told, unless
    // the reply was already taken.
    Steps PortFailed();
    // The program is ending: finish now, quietly.
    Steps Abandon();

    bool IsFinished() const { return finished_; }
    bool IsSettling() const { return settling_; }
    int Try() const { return try_; }
    int Baud() const { return baud_; }
    const QByteArray& Frame() const { return frame_; }
    // The characters collected in the current try.
    const QByteArray& Reply() const { return collector_.Reply(); }

  private:
    Steps BeginTry();
    Steps EndFailedTry();
    Steps Accept();
    Steps Finish(Outcome outcome, bool tellNoCommunication);
    Verdict Judge();

    QByteArray code_;
    QByteArray frame_;
    int baud_;
    bool reopenFirst_;
    int try_ = 0;
    bool finished_ = false;
    bool anyTryTimedOut_ = false;
    bool settling_ = false;
    ReplyCollector collector_;
    LinkError error_ = LinkError::None;
    std::optional<DecodedReply> decoded_;
};

}  // namespace brantor::link
