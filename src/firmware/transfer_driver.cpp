/*
 * Runs one transfer at a time. Run builds a fresh FirmwareTransfer, carries out its first steps,
 * then sleeps on the line and feeds each wake's events to the machine in a fixed order: port loss,
 * abandon, arrived bytes, transfer tick, link tick. Carry turns each step into a line or display
 * action. It also carries the machine's answer when a step's outcome must be fed back. end_ keeps
 * the Finished step's outcome for Run to return.
 */
#include "firmware/transfer_driver.h"

#include "link/transfer_line.h"

namespace brantor::firmware {
namespace {

using namespace std::chrono_literals;
namespace step = transfer_step;

// The loader takes what it is sent at once; a line that does not drain within this is dead.
constexpr auto kDrainTime = 10s;

// Merges several lambdas into one visitor, so std::visit calls the one whose parameter matches the
// step held.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang 16 does not deduce an aggregate's arguments by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

TransferDriver::TransferDriver(TransferDisplay& display) : display_(display) {}

bool TransferDriver::Running() const {
    return transfer_ && !transfer_->Finished();
}

bool TransferDriver::EraseCodeSent() const {
    return transfer_ && transfer_->EraseCodeSent();
}

void TransferDriver::RequestAbandon() {
    abandonRequested_ = true;
}

// Replacing transfer_ makes Running and EraseCodeSent describe this run; the previous run's
// abandon request and end are cleared first.
step::End TransferDriver::Run(link::TransferLine& line, QList<QByteArray> records) {
    transfer_.emplace(std::move(records));
    abandonRequested_ = false;
    end_.reset();
    Carry(line, transfer_->Start());
    while (!transfer_->Finished()) {
        // An expired timer wakes the loop only while its tick flag is down, so a timer left
        // expired is not fed again and again.
        line.WaitUntil([&] {
            return abandonRequested_ || !line.PortOpen() || line.ArrivedCount() > 0 ||
                   (line.LinkTimedOut() && !linkTickFed_) ||
                   (line.TransferTimedOut() && !transferTickFed_);
        });
        // A closed port ends the loop at once; nothing more is fed after LineFailed.
        if (!line.PortOpen()) {
            Carry(line, transfer_->LineFailed());
            break;
        }
        if (abandonRequested_) {
            abandonRequested_ = false;
            Carry(line, transfer_->Abandon());
        }
        // What arrived came before the tick that is served with it.
        if (line.ArrivedCount() > 0) Carry(line, transfer_->BytesArrived(line.TakeArrived()));
        if (line.TransferTimedOut() && !transferTickFed_) {
            transferTickFed_ = true;
            Carry(line, transfer_->TransferTimerTicked());
        }
        if (line.LinkTimedOut() && !linkTickFed_) {
            linkTickFed_ = true;
            Carry(line, transfer_->LinkTimerTicked());
        }
    }
    // If no Finished step was carried, the run counts as LineFailed.
    return end_.value_or(step::End::LineFailed);
}

void TransferDriver::Carry(link::TransferLine& line, const TransferSteps& steps) {
    for (const TransferStep& next : steps) {
        // Set by a failed write or by output that does not drain within kDrainTime; the rest of
        // this batch is then dropped for LineFailed's steps.
        bool lineFailed = false;
        std::visit(
            Overloaded{
                [&](const step::DiscardInput&) { line.DiscardArrived(); },
                [&](const step::Send& send) { lineFailed = !line.Write(send.bytes); },
                [&](const step::StartLinkTimer& start) {
                    linkTickFed_ = false;
                    line.StartLinkTimer(start.interval);
                },
                [&](const step::StartTransferTimer& start) {
                    transferTickFed_ = false;
                    line.StartTransferTimer(start.interval);
                },
                [&](const step::AwaitSent&) {
                    // AllSent is fed only once the output has drained; its steps run before the
                    // rest of this batch.
                    const bool sent = line.WaitUntilSent(QDeadlineTimer(kDrainTime));
                    lineFailed = !sent;
                    if (sent) Carry(line, transfer_->AllSent());
                },
                [&](const step::ShowProgress& progress) { display_.ShowProgress(progress.text); },
                [&](const step::ToggleIndicator&) { display_.ToggleIndicator(); },
                [&](const step::Finished& finished) { end_ = finished.end; },
            },
            next);
        if (lineFailed) {
            Carry(line, transfer_->LineFailed());
            return;
        }
    }
}

}  // namespace brantor::firmware
