#include "shell/connection_decision.h"

namespace brantor::shell {
namespace {

// "TC" unanswered: the instrument runs firmware too old to know the probe.
constexpr int kCodeWithoutProbe = 300;
// "T9" reports 0 or 1: an instrument that has never had a release loaded.
constexpr int kCodeWithoutRelease = 330;

bool IsOutdatedRelease(int firmware) {
    return (firmware >= 333 && firmware <= 339) || (firmware >= 400 && firmware <= 439) ||
           (firmware >= 500 && firmware <= 559);
}

}  // namespace

ConnectionDecision DecideConnection(const ConnectionAnswers& answers) {
    if (!answers.statusAnswered) {
        return {
            answers.demoAccepted ? ConnectionAction::PanelInDemoMode : ConnectionAction::Nothing,
            std::nullopt};
    }
    if (!answers.probeAnswered) return {ConnectionAction::FirmwareThenPanel, kCodeWithoutProbe};
    const int firmware = answers.firmwareNumber;
    if (firmware == 0 || firmware == 1) return {ConnectionAction::Firmware, kCodeWithoutRelease};
    if (IsOutdatedRelease(firmware)) return {ConnectionAction::Firmware, firmware};
    return {ConnectionAction::PanelInNormalMode, std::nullopt};
}

}  // namespace brantor::shell
