// The transaction machine driven as the link drives it, by an arbitrary line: chunks of bytes,
// time-outs, now and then a port failure or the program's end. Whatever arrives, the machine
// keeps to its tries and speeds and finishes exactly once.
//
// Input: the code (a byte), the parameter (four bytes), the speed (a byte, odd for 115200), then
// events: a byte below 224 followed by a chunk (a length byte, then the bytes), 224..253 a
// time-out, 254 the port failing, 255 the program ending.

#include <variant>

#include "fuzz_input.h"
#include "link/command_catalogue.h"
#include "link/frame_codec.h"
#include "link/transaction.h"
#include "link_codes.h"

namespace {

using namespace brantor;
using fuzz::Require;
using link::Transaction;

class Driver {
  public:
    Driver(QByteArrayView code, std::int32_t parameter, int baud)
        : code_(code), parameter_(parameter), machine_(code, parameter, baud), startBaud_(baud) {}

    void Take(const Transaction::Steps& steps) {
        Require(!finished_ || steps.empty(), "a finished transaction does nothing more");
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const Transaction::Step& next = steps[index];
            if (std::holds_alternative<link::step::DiscardInput>(next)) {
                Require(++discards_ == 1 && writes_ == 0, "input is discarded once, first");
            } else if (const auto* open = std::get_if<link::step::OpenAt>(&next)) {
                Require(++reopens_ == 1 && writes_ == Transaction::kTryBeforeSpeedChange,
                        "the other speed once, after the third try");
                Require(open->baud != startBaud_ && (open->baud == Transaction::kLowBaud ||
                                                     open->baud == Transaction::kHighBaud),
                        "the other of the two speeds");
            } else if (std::holds_alternative<link::step::WriteFrame>(next)) {
                Require(++writes_ <= Transaction::kTries, "at most ten tries");
                Require(machine_.Frame() == link::BuildFrame(code_, parameter_),
                        "the same frame on every try");
            } else if (const auto* arm = std::get_if<link::step::ArmTimeout>(&next)) {
                Require(++arms_ == writes_, "one time-out per try");
                Require(arm->interval == link::ReplyTimeout(code_), "the code's time-out");
            } else if (const auto* judged = std::get_if<link::step::Judged>(&next)) {
                lastVerdict_ = judged->verdict;
            } else if (const auto* settle = std::get_if<link::step::Settle>(&next)) {
                Require(!settling_ && lastVerdict_ == link::Verdict::Acknowledged &&
                            index + 1 == steps.size(),
                        "one wait, after the reply taken");
                Require(settle->interval == link::ReplyTimeout(code_), "the code's time-out");
                settling_ = true;
            } else if (const auto* finished = std::get_if<link::step::Finished>(&next)) {
                Require(index + 1 == steps.size(), "finishing is the last step");
                Finish(*finished);
            }
        }
        Require(machine_.Try() == writes_, "a try is a write");
        Require(machine_.IsFinished() == finished_, "finished when it says so");
    }

    void Finish(const link::step::Finished& finished) {
        finished_ = true;
        Require(!settling_ || finished.outcome == link::Outcome::Succeeded,
                "a reply taken stays taken");
        Require(finished.baud == machine_.Baud(), "the speed of the last try");
        Require(!finished.tellNoCommunication || finished.error == link::LinkError::NoCommunication,
                "the box is due only for no communication");
        if (finished.outcome != link::Outcome::Succeeded) return;
        Require(lastVerdict_ == link::Verdict::Acknowledged, "success needs the acknowledgement");
        Require(QByteArrayView(machine_.Reply()).endsWith(link::kAcknowledgement),
                "a reply that succeeded ends in the acknowledgement");
        const link::ReplyClass replyClass = link::ReplyClassOf(code_);
        Require(replyClass == link::ReplyClass::Plain || finished.decoded.has_value(),
                "a data reply that succeeded has its value");
        Require(replyClass != link::ReplyClass::Data32 || finished.decoded->halves.has_value(),
                "a 32-bit reply that succeeded has its halves");
    }

    Transaction& Machine() { return machine_; }
    bool Finished() const { return finished_; }

  private:
    QByteArrayView code_;
    std::int32_t parameter_;
    Transaction machine_;
    int startBaud_;
    int discards_ = 0;
    int reopens_ = 0;
    int writes_ = 0;
    int arms_ = 0;
    bool settling_ = false;
    bool finished_ = false;
    std::optional<link::Verdict> lastVerdict_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    const char* code = fuzz::CommandCode(input.Byte());
    const auto parameter = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(input.Word()) << 16 | static_cast<std::uint32_t>(input.Word()));
    const int baud = input.Byte() % 2 == 1 ? Transaction::kHighBaud : Transaction::kLowBaud;

    Driver driver(code, parameter, baud);
    driver.Take(driver.Machine().Start());
    while (!input.Empty()) {
        // Mostly bytes; a time-out now and then; rarely the port's failure or the program's end.
        const std::uint8_t event = input.Byte();
        Transaction& machine = driver.Machine();
        if (event < 224) {
            driver.Take(machine.BytesArrived(input.Chunk()));
        } else if (event < 254) {
            driver.Take(machine.TimedOut());
        } else if (event == 254) {
            driver.Take(machine.PortFailed());
        } else {
            driver.Take(machine.Abandon());
        }
    }
    // The line falls silent: the remaining tries run out, and the wait after a reply taken.
    for (int left = Transaction::kTries + 1; left > 0 && !driver.Finished(); --left)
        driver.Take(driver.Machine().TimedOut());
    Require(driver.Finished(), "a silent line ends the transaction within its tries");
    return 0;
}
