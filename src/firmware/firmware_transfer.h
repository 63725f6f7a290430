#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <variant>
#include <vector>

// The firmware transfer to the instrument's boot loader as a machine over the bytes that arrive
// and the ticks of the link's two timers. It owns no port and no timer: it says what to do.
//
// clang-format off
// | Phase | Waits for | Then |
// |---|---|---|
// | first characters | anything (discarded) | ready character |
// | ready character | a chunk holding LoaderReadyChar | sends it; 3 link ticks |
// | handshake | 3 link ticks | sends LoaderEraseCode |
// | erase allowed | a chunk holding ":" | "Erase Flash"; 24 link ticks |
// | erasing | 24 link ticks | link timer 200 ms; the records |
// | records | per record: 25 chars, 26 ms, the rest, 29 ms (or all, 29 ms, when <= 27 chars) | "!" or "$" collected: "Error" |
// | final | everything sent, then 50 ms of answers | "Done", or "Error" with "!" or "$" |
// clang-format on
//
// Every link tick toggles the indicator and restarts the link timer (500 ms, 200 ms from the
// records on).
namespace brantor::firmware {

namespace transfer_step {
struct DiscardInput {
    bool operator==(const DiscardInput&) const = default;
};
struct Send {
    QByteArray bytes;
    bool operator==(const Send&) const = default;
};
struct StartLinkTimer {
    std::chrono::milliseconds interval;
    bool operator==(const StartLinkTimer&) const = default;
};
struct StartTransferTimer {
    std::chrono::milliseconds interval;
    bool operator==(const StartTransferTimer&) const = default;
};
// Tell AllSent() once every character written has left.
struct AwaitSent {
    bool operator==(const AwaitSent&) const = default;
};
// The text of the link label: "Link waiting ...", "Erase Flash", a record's address, "Error",
// "Done".
struct ShowProgress {
    QString text;
    bool operator==(const ShowProgress&) const = default;
};
struct ToggleIndicator {
    bool operator==(const ToggleIndicator&) const = default;
};
enum class End {
    Done,        // every record accepted and no complaint at the end
    Error,       // the loader answered "!" or "$"
    Abandoned,   // the operator stopped it
    LineFailed,  // the port failed
};
struct Finished {
    End end;
    bool operator==(const Finished&) const = default;
};
}  // namespace transfer_step

using TransferStep = std::variant<transfer_step::DiscardInput, transfer_step::Send,
                                  transfer_step::StartLinkTimer, transfer_step::StartTransferTimer,
                                  transfer_step::AwaitSent, transfer_step::ShowProgress,
                                  transfer_step::ToggleIndicator, transfer_step::Finished>;
using TransferSteps = std::vector<TransferStep>;

class FirmwareTransfer {
  public:
    // The checked records of the image, without the stop record.
    explicit FirmwareTransfer(QList<QByteArray> records);

    TransferSteps Start();
    TransferSteps BytesArrived(QByteArrayView bytes);
    TransferSteps LinkTimerTicked();
    TransferSteps TransferTimerTicked();
    TransferSteps AllSent();
    // The operator stops: before the erase code at once, afterwards after the record being sent,
    // through the final collection (so that the loader's last answer is read). Once the last
    // record is out nothing is left to stop: the transfer ends as the loader's answers say.
    TransferSteps Abandon();
    TransferSteps LineFailed();

    // From here on the flash may be erased or half written: stopping needs a confirmation.
    bool EraseCodeSent() const;
    bool Finished() const;

  private:
    enum class Phase {
        Idle,
        FirstCharacters,
        ReadyCharacter,
        Handshake,
        EraseAllowed,
        Erasing,
        RecordFirstPiece,  // the first 25 characters of a long record are out
        RecordAnswer,      // the record is out; its answer is collected
        Draining,          // waiting for AllSent
        FinalAnswer,
        Finished,
    };

    TransferSteps SendNextRecord();
    TransferSteps Finish();
    TransferSteps ShowErrorAndDrain();
    TransferSteps StartDraining();
    TransferSteps EndWith(transfer_step::End end);
    bool Running() const;

    QList<QByteArray> records_;
    qsizetype next_ = 0;  // the record to send next
    Phase phase_ = Phase::Idle;
    int ticksLeft_ = 0;
    std::chrono::milliseconds linkInterval_{500};
    QByteArray collected_;  // the answer to the record being sent, or the final answer
    bool failed_ = false;   // "!" or "$" seen
    bool abandoning_ = false;
    bool stopped_ = false;  // the operator's stop kept records back
    bool eraseCodeSent_ = false;
};

}  // namespace brantor::firmware
