/*
 * Runs the connection handshake: it asks TB, then TC and T9 over the link, hands the answers to
 * DecideConnection, and opens the panel, the firmware window, or both. For the whole of Run, the
 * given actions are disabled and a busy pointer is shown, and a scope guard restores both on every
 * return. Cancel can come while a transaction blocks, so each step checks cancelled_ once the link
 * returns. panelState_ is a member, so it outlives each panel and is handed to every one.
 */
#include "shell/connection_sequence.h"

#include <QAction>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QWidget>

#include "link/command_catalogue.h"
#include "panel/frm_veltra.h"
#include "shell/connection_decision.h"

namespace brantor::shell {
namespace {

// What "TC" and "T9" answer in demo mode: a current firmware.
constexpr int kDemoFirmware = 999;

}  // namespace

ConnectionSequence::ConnectionSequence(Services services, QWidget& mainWindow,
                                       QList<QAction*> lockedWhileRunning,
                                       std::function<void()> openFirmwareWindow)
    : services_(services),
      mainWindow_(mainWindow),
      lockedWhileRunning_(std::move(lockedWhileRunning)),
      openFirmwareWindow_(std::move(openFirmwareWindow)) {}

void ConnectionSequence::Cancel() {
    cancelled_ = true;
    services_.link.Abandon();
}

void ConnectionSequence::Run() {
    // Re-entry while a run is going on is ignored; the rollback clears running_ on every exit.
    if (running_) return;
    const QScopedValueRollback running(running_, true);
    // A Cancel from an earlier run must not stop this one.
    cancelled_ = false;
    for (QAction* item : lockedWhileRunning_) item->setEnabled(false);
    busyPointer_.emplace(services_.ui);
    const auto done = qScopeGuard([this] {
        StopWaiting();
        for (QAction* item : lockedWhileRunning_) item->setEnabled(true);
    });

    link::Link& link = services_.link;
    state::AppState& app = services_.state;
    ConnectionAnswers answers;
    // Cancel abandons the link, so a blocking Transact may return early; hence the check after
    // each transaction.
    answers.statusAnswered = link.Transact("TB", 0, 0).Succeeded();
    if (cancelled_) return;
    if (answers.statusAnswered) {
        app.ManualFirmwareUpdate = false;
        const link::TransactResult probe = link.Transact("TC", 0, kDemoFirmware);
        if (cancelled_) return;
        answers.probeAnswered = probe.Succeeded();
        if (answers.probeAnswered) {
            const link::TransactResult firmware =
                link.Transact("T9", link::kFirmwareNumberItem, kDemoFirmware);
            if (cancelled_) return;
            // Unanswered, the number "TC" answered stands in for the firmware number.
            answers.firmwareNumber = firmware.value.value_or(probe.value.value_or(0));
        }
    } else {
        answers.demoAccepted =
            services_.ui.MessageBox(app.Messages.MsgNoLinkDemo, app.Messages.MsgNoLinkTitle,
                                    platform::Buttons::OkCancel,
                                    platform::Icon::Error) == platform::Button::Ok;
    }

    const ConnectionDecision decision = DecideConnection(answers);
    // The code is set only for the two firmware actions; otherwise the earlier code stays.
    if (decision.firmwareCode) app.FirmwareCode = *decision.firmwareCode;
    switch (decision.action) {
        case ConnectionAction::Nothing:
            break;
        case ConnectionAction::PanelInDemoMode:
            link.SetDemoMode(true);
            link.SetVariant9600(true);
            OpenPanel();
            break;
        case ConnectionAction::PanelInNormalMode:
            link.SetDemoMode(false);
            OpenPanel();
            break;
        case ConnectionAction::Firmware:
            OpenFirmwareWindow();
            break;
        case ConnectionAction::FirmwareThenPanel:
            // The panel opens after openFirmwareWindow_ returns, whatever happened in that window.
            OpenFirmwareWindow();
            link.SetDemoMode(false);
            OpenPanel();
            break;
    }
}

void ConnectionSequence::OpenPanel() {
    panel::Frm_VELTRA panel(services_, panelState_, &mainWindow_);
    panel.Load();
    // The busy pointer is dropped before the panel runs. The guard's later StopWaiting only resets
    // an empty optional.
    StopWaiting();
    // An exit during the panel's start-up ends the sequence before the panel is shown.
    if (cancelled_) return;
    panel.exec();
}

void ConnectionSequence::OpenFirmwareWindow() {
    // The busy pointer is dropped before the firmware window opens, so that window does not show
    // it.
    StopWaiting();
    openFirmwareWindow_();
}

void ConnectionSequence::StopWaiting() {
    busyPointer_.reset();
}

}  // namespace brantor::shell
