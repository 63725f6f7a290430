/*
 * Drives one command through up to ten tries as a state machine. Each event method updates the try
 * count, the flags and the collector, and returns the steps the driver must carry out. Start asks
 * for an optional reopen and one input discard, and BeginTry resets the collector and asks for a
 * write and a timer. A complete reply is judged, then either accepted or counted as a failed try.
 * After a timed-out try, an accepted reply leads to a settle wait, and the next time-out, port
 * error or abandon finishes it as a success. Once Finish has set finished_, BytesArrived,
 * TimedOut, PortFailed and Abandon return no steps.
 */
#include "link/transaction.h"

#include "link/command_catalogue.h"
#include "link/frame_codec.h"

namespace brantor::link {

Transaction::Transaction(QByteArrayView code, std::int32_t parameter, int baud, bool reopenFirst)
    : code_(code.toByteArray()),
      frame_(BuildFrame(code, parameter)),
      baud_(baud),
      reopenFirst_(reopenFirst),
      collector_(ExpectedReplyLength(code)) {}

Transaction::Steps Transaction::Start() {
    Steps steps;
    if (reopenFirst_) steps.push_back(step::Reopen{baud_});
    steps.push_back(step::DiscardInput{});
    for (Step& next : BeginTry()) steps.push_back(std::move(next));
    return steps;
}

Transaction::Steps Transaction::BeginTry() {
    // Tries are counted from 1, so try_ equals kTries on the tenth.
    ++try_;
    // Each try collects from scratch, so chunks from an earlier try cannot count toward this
    // reply.
    collector_ = ReplyCollector(ExpectedReplyLength(code_));
    return {step::WriteFrame{}, step::ArmTimeout{ReplyTimeout(code_)}};
}

Transaction::Steps Transaction::BytesArrived(QByteArrayView chunk) {
    // Nothing is judged until the collector holds a complete reply; during the settle wait, late
    // characters are dropped.
    if (finished_ || settling_ || !collector_.Feed(chunk)) return {};
    const Verdict verdict = Judge();
    Steps steps{step::Judged{verdict}};
    Steps next = verdict == Verdict::Acknowledged ? Accept() : EndFailedTry();
    for (Step& s : next) steps.push_back(std::move(s));
    return steps;
}

Transaction::Steps Transaction::Accept() {
    // With no earlier time-out, no late reply can still be on the way, so the transaction ends at
    // once.
    if (!anyTryTimedOut_) return Finish(Outcome::Succeeded, false);
    settling_ = true;
    return {step::Settle{ReplyTimeout(code_)}};
}

// The checks in their order: the data line first (a data command whose line fails is corrupt,
// whatever follows it), then the last line.
Verdict Transaction::Judge() {
    const QByteArray& reply = collector_.Reply();
    switch (ReplyClassOf(code_)) {
        case ReplyClass::Plain:
            break;
        case ReplyClass::Data16: {
            const Reply16 data = DecodeReply16(reply);
            // decoded_ is kept even when the check fails, so Finished carries what was read.
            decoded_ = DecodedReply{data.value, std::nullopt};
            if (!data.valid) {
                error_ = LinkError::CorruptData;
                return Verdict::CorruptData;
            }
            break;
        }
        case ReplyClass::Data32: {
            const Reply32 data = DecodeReply32(reply);
            decoded_ =
                DecodedReply{data.value, data.hasHalves ? std::optional(Halves{data.high, data.low})
                                                        : std::nullopt};
            if (!data.valid) {
                error_ = LinkError::CorruptData;
                return Verdict::CorruptData;
            }
            break;
        }
    }
    // Only the last kLineLength characters decide between acknowledgement, error line and anything
    // else.
    const QByteArrayView tail = QByteArrayView(reply).last(kLineLength);
    if (tail == kAcknowledgement) return Verdict::Acknowledged;
    if (tail == kErrorLine) {
        error_ = LinkError::CorruptData;
        return Verdict::ErrorLine;
    }
    return Verdict::Unrecognised;
}

Transaction::Steps Transaction::TimedOut() {
    if (finished_) return {};
    // A time-out while settling only ends the wait; the reply already taken stands.
    if (settling_) return Finish(Outcome::Succeeded, false);
    anyTryTimedOut_ = true;
    error_ = LinkError::TimedOut;
    return EndFailedTry();
}

Transaction::Steps Transaction::EndFailedTry() {
    // Only a transaction that recorded no error on the way tells the operator: an instrument
    // that never answers is the caller's to report.
    if (try_ == kTries) return Finish(Outcome::Failed, error_ == LinkError::None);
    Steps steps;
    // After the third failed try the speed flips once, e.g. 9600 becomes 115200, and tries four to
    // ten run at it; any other speed becomes kHighBaud.
    if (try_ == kTryBeforeSpeedChange) {
        baud_ = baud_ == kHighBaud ? kLowBaud : kHighBaud;
        steps.push_back(step::OpenAt{baud_});
    }
    for (Step& next : BeginTry()) steps.push_back(std::move(next));
    return steps;
}

Transaction::Steps Transaction::PortFailed() {
    if (finished_) return {};
    if (settling_) return Finish(Outcome::Succeeded, false);
    // A port error before any reply was taken always asks for the no-communication notice.
    return Finish(Outcome::Failed, true);
}

Transaction::Steps Transaction::Abandon() {
    if (finished_) return {};
    return Finish(settling_ ? Outcome::Succeeded : Outcome::Failed, false);
}

Transaction::Steps Transaction::Finish(Outcome outcome, bool tellNoCommunication) {
    finished_ = true;
    // This overwrites an earlier TimedOut or CorruptData, so Finished then reports
    // NoCommunication.
    if (tellNoCommunication) error_ = LinkError::NoCommunication;
    return {step::Finished{outcome, error_, tellNoCommunication, decoded_, baud_}};
}

}  // namespace brantor::link
