/*
 * Runs the firmware transfer as a state machine: each entry point moves phase_ on and returns the
 * steps its caller must carry out, in order, so the class itself touches no port or timer. Start
 * must come first, and once EndWith has set Finished every entry point returns no steps. The link
 * timer paces the handshake and erase waits and blinks the indicator; the transfer timer paces
 * record pieces and the windows in which answers are collected. Records go out one at a time, each
 * answer checked for a complaint before the next, and failed_, stopped_ and abandoning_ together
 * choose the End that Finish reports.
 */
#include "firmware/firmware_transfer.h"

#include <QCoreApplication>

#include "wire/instrument_constants.h"

namespace brantor::firmware {
namespace {

using namespace std::chrono_literals;
using namespace transfer_step;

// Three ticks at the starting 500 ms interval, so about 1.5 s pass between echoing the ready
// character and sending the erase code.
constexpr int kHandshakeTicks = 3;
constexpr int kErasingTicks = 24;  // about 12 s: the loader erases meanwhile
constexpr std::chrono::milliseconds kRecordsBlink = 200ms;
// In EraseAllowed only a chunk holding this character moves the transfer on; any other bytes are
// dropped there.
constexpr char kEraseStarted = ':';

// A long record goes out in two pieces, with a pause for the loader between them.
constexpr qsizetype kLongestSinglePiece = 27;
// A 16-byte data record is 1 + 2 × 21 = 43 characters: 25 go first and the other 18 after
// kBetweenPieces, while a record of at most 27 characters goes out whole.
constexpr qsizetype kFirstPieceLength = 25;
constexpr std::chrono::milliseconds kBetweenPieces = 26ms;
// The answer to each record is collected for this long after its last piece; a complaint in it
// stops the records.
constexpr std::chrono::milliseconds kRecordAnswerTime = 29ms;
// After the output has drained, the last answers are collected for this long before Finish judges
// them.
constexpr std::chrono::milliseconds kFinalAnswerTime = 50ms;

// Record characters 4 to 7: the record's 16-bit load address.
constexpr qsizetype kAddressStart = 3;
// For ":10010000..." the characters at 3 to 6 give "0100", which the link label shows while that
// record goes out.
constexpr qsizetype kAddressLength = 4;

// Either character anywhere in the collected bytes counts as a complaint, whatever else arrived
// with it.
bool HoldsComplaint(QByteArrayView answer) {
    return answer.contains('!') || answer.contains('$');
}

// The flash window's texts, which it translates as it shows them.
ShowProgress Progress(const char* text) {
    // The texts are Latin-1 keys marked by QT_TRANSLATE_NOOP under the window's context; they are
    // translated only where the window shows them.
    return ShowProgress{QString::fromLatin1(text)};
}

// Keeps the order of more, since the caller carries the steps out in sequence.
void Append(TransferSteps& steps, TransferSteps more) {
    for (TransferStep& step : more) steps.push_back(std::move(step));
}

}  // namespace

// records_ must be in sending order; an empty list goes straight to draining once erasing counts
// out.
FirmwareTransfer::FirmwareTransfer(QList<QByteArray> records) : records_(std::move(records)) {}

bool FirmwareTransfer::EraseCodeSent() const {
    return eraseCodeSent_;
}

bool FirmwareTransfer::Finished() const {
    return phase_ == Phase::Finished;
}

bool FirmwareTransfer::Running() const {
    return phase_ != Phase::Idle && phase_ != Phase::Finished;
}

// A second call, or one after the end, returns nothing, so one object runs one transfer only.
TransferSteps FirmwareTransfer::Start() {
    if (phase_ != Phase::Idle) return {};
    phase_ = Phase::FirstCharacters;
    return {DiscardInput{}, StartLinkTimer{linkInterval_},
            Progress(QT_TRANSLATE_NOOP("brantor::firmware::Frm_Flash", "Link waiting ...")),
            DiscardInput{}};
}

TransferSteps FirmwareTransfer::BytesArrived(QByteArrayView bytes) {
    switch (phase_) {
        case Phase::FirstCharacters:
            // The loader's power-up characters: even a ready character among them does not
            // count.
            if (!bytes.isEmpty()) phase_ = Phase::ReadyCharacter;
            return {};
        case Phase::ReadyCharacter:
            // The chunk holding the ready character is answered with that same character and
            // starts the three-tick handshake.
            if (!bytes.contains(wire::LoaderReadyChar)) return {};
            ticksLeft_ = kHandshakeTicks;
            phase_ = Phase::Handshake;
            return {Send{QByteArray(1, wire::LoaderReadyChar)}};
        case Phase::EraseAllowed:
            if (!bytes.contains(kEraseStarted)) return {};
            ticksLeft_ = kErasingTicks;
            phase_ = Phase::Erasing;
            return {Progress(QT_TRANSLATE_NOOP("brantor::firmware::Frm_Flash", "Erase Flash"))};
        case Phase::RecordFirstPiece:
        case Phase::RecordAnswer:
        case Phase::Draining:
        case Phase::FinalAnswer:
            // What arrives while the output drains is part of the final answer.
            collected_.append(bytes);
            return {};
        case Phase::Idle:
        case Phase::Handshake:
        case Phase::Erasing:
        case Phase::Finished:
            return {};
    }
    return {};
}

TransferSteps FirmwareTransfer::LinkTimerTicked() {
    if (!Running()) return {};
    // The && keeps ticksLeft_ from being decremented outside the two waits. In Handshake with 3
    // left, the first two ticks only blink and the third sends the erase code.
    const bool counting = phase_ == Phase::Handshake || phase_ == Phase::Erasing;
    const bool countedOut = counting && --ticksLeft_ == 0;
    // The indicator blinks faster once the records go out.
    if (countedOut && phase_ == Phase::Erasing) linkInterval_ = kRecordsBlink;
    // linkInterval_ was changed above, so the tick that ends erasing already restarts the timer at
    // 200 ms.
    TransferSteps steps{ToggleIndicator{}, StartLinkTimer{linkInterval_}};
    if (!countedOut) return steps;
    if (phase_ == Phase::Handshake) {
        steps.push_back(Send{QByteArray(wire::LoaderEraseCode.data(),
                                        static_cast<qsizetype>(wire::LoaderEraseCode.size()))});
        // From here on Abandon no longer ends at once, and the window asks before stopping.
        eraseCodeSent_ = true;
        phase_ = Phase::EraseAllowed;
        return steps;
    }
    // The tick that ends erasing sends the first record behind its blink steps.
    Append(steps, SendNextRecord());
    return steps;
}

TransferSteps FirmwareTransfer::SendNextRecord() {
    if (next_ == records_.size()) return StartDraining();
    // next_ advances now, so the record in flight is records_[next_ - 1], which the second piece
    // relies on; clearing collected_ keeps earlier answers out of this record's judgement.
    const QByteArray& record = records_[next_++];
    collected_.clear();
    TransferSteps steps{
        ShowProgress{QString::fromLatin1(record.mid(kAddressStart, kAddressLength))}};
    if (record.size() <= kLongestSinglePiece) {
        phase_ = Phase::RecordAnswer;
        Append(steps, {Send{record}, StartTransferTimer{kRecordAnswerTime}});
    } else {
        phase_ = Phase::RecordFirstPiece;
        Append(steps, {Send{record.first(kFirstPieceLength)}, StartTransferTimer{kBetweenPieces}});
    }
    return steps;
}

TransferSteps FirmwareTransfer::TransferTimerTicked() {
    switch (phase_) {
        case Phase::RecordFirstPiece:
            phase_ = Phase::RecordAnswer;
            // The answer window starts only once the rest of the long record is out.
            return {Send{records_[next_ - 1].sliced(kFirstPieceLength)},
                    StartTransferTimer{kRecordAnswerTime}};
        case Phase::RecordAnswer:
            // A complaint stops the records at once, before any further record.
            if (HoldsComplaint(collected_)) {
                failed_ = true;
                return ShowErrorAndDrain();
            }
            // The operator's stop takes effect only here, after the current record's answer, and
            // only while records remain; after the last record the transfer runs on to its normal
            // end.
            if (abandoning_ && next_ < records_.size()) {
                stopped_ = true;
                return ShowErrorAndDrain();
            }
            return SendNextRecord();
        case Phase::FinalAnswer:
            return Finish();
        default:
            return {};
    }
}

TransferSteps FirmwareTransfer::ShowErrorAndDrain() {
    // The error text is shown before draining, which is why Finish does not show it again.
    TransferSteps steps{Progress(QT_TRANSLATE_NOOP("brantor::firmware::Frm_Flash", "Error"))};
    Append(steps, StartDraining());
    return steps;
}

TransferSteps FirmwareTransfer::StartDraining() {
    // Clearing drops what was collected for the last record, so Finish judges only what arrives
    // while draining and during the final 50 ms.
    collected_.clear();
    phase_ = Phase::Draining;
    return {AwaitSent{}};
}

TransferSteps FirmwareTransfer::AllSent() {
    // Outside draining the report is ignored, so a late one cannot restart the final collection.
    if (phase_ != Phase::Draining) return {};
    phase_ = Phase::FinalAnswer;
    return {StartTransferTimer{kFinalAnswerTime}};
}

TransferSteps FirmwareTransfer::Finish() {
    TransferSteps steps;
    if (HoldsComplaint(collected_)) {
        if (!failed_ && !stopped_)
            steps.push_back(Progress(QT_TRANSLATE_NOOP("brantor::firmware::Frm_Flash", "Error")));
        failed_ = true;
    }
    // With abandoning_ set, any failing end is reported as Abandoned, even a complaint in the
    // final answer; a stop after the last record with no complaint still ends Done.
    if (failed_ || stopped_) {
        Append(steps, EndWith(abandoning_ ? End::Abandoned : End::Error));
    } else {
        steps.push_back(Progress(QT_TRANSLATE_NOOP("brantor::firmware::Frm_Flash", "Done")));
        Append(steps, EndWith(End::Done));
    }
    return steps;
}

TransferSteps FirmwareTransfer::Abandon() {
    if (phase_ == Phase::Finished) return {};
    // Before the erase code the flash is untouched: nothing to finish.
    if (!eraseCodeSent_) return EndWith(End::Abandoned);
    // Already on its way to the end: a failed record has stopped it first.
    if (abandoning_ || failed_) return {};
    abandoning_ = true;
    // In the erase phases no record has gone out, so the stop drains at once; during the records
    // it waits for TransferTimerTicked, and while draining it only turns a final complaint into
    // Abandoned.
    if (phase_ == Phase::EraseAllowed || phase_ == Phase::Erasing) {
        stopped_ = true;
        return ShowErrorAndDrain();
    }
    return {};
}

TransferSteps FirmwareTransfer::LineFailed() {
    if (phase_ == Phase::Finished) return {};
    // A port failure ends the transfer at once in any phase, without draining or a final answer.
    return EndWith(End::LineFailed);
}

TransferSteps FirmwareTransfer::EndWith(End end) {
    // Running() is false from here, so later link ticks return nothing and the link timer is not
    // restarted.
    phase_ = Phase::Finished;
    return {transfer_step::Finished{end}};
}

}  // namespace brantor::firmware
