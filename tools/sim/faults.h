#pragma once

// Misbehaviour on request. A fault is written KIND, KIND:N or, for late replies, late:MS and
// late:MS:N; N counts the frames the fault applies to, and without it the fault applies to every
// frame from then on.
//   ok:N       the reply as it should be, for N frames (N required): the faults after it start
//              later, so that a test can let a start-up pass before the operation it disturbs
//   noise      a burst of garbage, then the reply a moment later
//   cut        only the first half of the reply
//   checksum   the reply with a wrong checksum in its first line
//   error      the error line instead of the reply; the command is not carried out
//   silent     no answer; the command is not carried out
//   late:MS    the reply MS milliseconds late
//   close      the line hangs up instead of answering the next frame (takes no N)
// Faults given one after another run as a script: each frame is served by the first fault that
// still has frames left.

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device.h"

namespace brantor::sim {

enum class FaultKind { Normal, Noise, Cut, Checksum, ErrorLine, Silent, Late, Close };

struct Fault {
    FaultKind kind = FaultKind::Noise;
    std::chrono::milliseconds delay{0};  // late replies only
    std::optional<int> frames;           // nullopt: every frame from now on

    bool operator==(const Fault&) const = default;
};

// nullopt when the text does not follow the syntax above.
std::optional<Fault> ParseFault(std::string_view faultText);

// Whether the instrument still carries out a command whose reply this fault spoils.
bool CommandRunsUnder(FaultKind kind);

// The transmissions a fault makes of a reply due now; an empty reply stays unsent.
std::vector<Transmission> Misdeliver(const Fault& fault, SimTime now, const std::string& reply);

class FaultScript {
  public:
    void Add(const Fault& fault) { faults_.push_back(fault); }
    // The fault that serves the next frame, used up by it; nullopt when none is left.
    std::optional<Fault> TakeForFrame();

  private:
    std::deque<Fault> faults_;
};

}  // namespace brantor::sim
