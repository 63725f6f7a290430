#pragma once

#include <optional>

namespace brantor::shell {

// What the instrument said when Instrument/Remote control was chosen, and the operator's answer
// to the demo offer. Later answers are only looked at when the earlier ones lead to them: the
// demo offer only after an unanswered "TB", the firmware number only after an answered "TC".
struct ConnectionAnswers {
    bool statusAnswered = false;  // "TB"
    bool demoAccepted = false;    // OK in the demo offer
    bool probeAnswered = false;   // "TC"
    int firmwareNumber = 0;       // ReplyValue after "T9" item 1
};

enum class ConnectionAction {
    Nothing,  // the operator declined demo mode
    PanelInDemoMode,
    PanelInNormalMode,
    Firmware,           // the firmware update window, and nothing after it
    FirmwareThenPanel,  // the firmware update window, then the panel in normal mode
};

struct ConnectionDecision {
    ConnectionAction action = ConnectionAction::Nothing;
    std::optional<int> firmwareCode;  // set for the two firmware actions

    bool operator==(const ConnectionDecision&) const = default;
};

// Firmware numbers are the version times 100. The panel works with 340, 440 and everything from
// 560 upward; older releases of each line, and the numbers 0 and 1 of an instrument without a
// release, get the firmware update window.
ConnectionDecision DecideConnection(const ConnectionAnswers& answers);

}  // namespace brantor::shell
