/*
 * Checks DecideConnection against a table. The function turns the instrument's answers during
 * connection into an action and, for a firmware update, the firmware code to use. Each case is a
 * set of answers and the full expected decision.
 */
#include <gtest/gtest.h>

#include "shell/connection_decision.h"

namespace brantor::shell {
namespace {

using enum ConnectionAction;

// The answers of an instrument that answered both queries and reported the given firmware number.
// The demo answer is false, as it only counts without an instrument.
ConnectionAnswers WithFirmware(int number) {
    return {true, false, true, number};
}

TEST(DecideConnection, ByTheAnswersOfTheInstrument) {
    struct Case {
        const char* what;
        ConnectionAnswers answers;
        ConnectionDecision decision;
    };
    // Without a TB answer only the demo choice counts. TB without TC means firmware 300 then the
    // panel. Numbers 0 and 1 map to firmware 330. The ranges 333–339, 400–439 and 500–559 keep
    // their own code. All other numbers, negatives included, open the panel normally.
    const Case cases[] = {
        {"no TB, demo accepted", {false, true, false, 0}, {PanelInDemoMode, std::nullopt}},
        {"no TB, Cancel", {false, false, false, 0}, {Nothing, std::nullopt}},
        // later answers do not count when TB was not answered
        {"no TB, Cancel, stale firmware", {false, false, true, 339}, {Nothing, std::nullopt}},
        {"TC unanswered", {true, false, false, 340}, {FirmwareThenPanel, 300}},
        {"0", WithFirmware(0), {Firmware, 330}},
        {"1", WithFirmware(1), {Firmware, 330}},
        {"2", WithFirmware(2), {PanelInNormalMode, std::nullopt}},
        {"332", WithFirmware(332), {PanelInNormalMode, std::nullopt}},
        {"333", WithFirmware(333), {Firmware, 333}},
        {"339", WithFirmware(339), {Firmware, 339}},
        {"340", WithFirmware(340), {PanelInNormalMode, std::nullopt}},
        {"399", WithFirmware(399), {PanelInNormalMode, std::nullopt}},
        {"400", WithFirmware(400), {Firmware, 400}},
        {"439", WithFirmware(439), {Firmware, 439}},
        {"440", WithFirmware(440), {PanelInNormalMode, std::nullopt}},
        {"499", WithFirmware(499), {PanelInNormalMode, std::nullopt}},
        {"500", WithFirmware(500), {Firmware, 500}},
        {"559", WithFirmware(559), {Firmware, 559}},
        {"560", WithFirmware(560), {PanelInNormalMode, std::nullopt}},
        {"999", WithFirmware(999), {PanelInNormalMode, std::nullopt}},
        {"-1", WithFirmware(-1), {PanelInNormalMode, std::nullopt}},
        {"-339", WithFirmware(-339), {PanelInNormalMode, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison covers the action and the optional code together, so a right action with
        // a wrong code still fails.
        EXPECT_EQ(DecideConnection(c.answers), c.decision);
    }
}

}  // namespace
}  // namespace brantor::shell
