#include "shell/connection_sequence.h"

#include <QAction>
#include <QWidget>

#include "link/command_catalogue.h"
#include "panel/frm_veltra.h"
#include "shell/connection_decision.h"

namespace brantor::shell {
namespace {

// What "TC" and "T9" answer in demo mode: a current firmware.
constexpr int kDemoFirmware = 999;

}  // namespace

ConnectionSequence::ConnectionSequence(Services services, QWidget& mainWindow, QAction& menuItem)
    : services_(services), mainWindow_(mainWindow), menuItem_(menuItem) {}

void ConnectionSequence::SetFirmwareWindow(std::function<void()> openFirmwareWindow) {
    openFirmwareWindow_ = std::move(openFirmwareWindow);
}

void ConnectionSequence::Run() {
    mainWindow_.setCursor(Qt::WaitCursor);
    menuItem_.setEnabled(false);

    link::Link& link = services_.link;
    state::AppState& app = services_.state;
    ConnectionAnswers answers;
    answers.statusAnswered = link.Transact("TB", 0, 0);
    if (answers.statusAnswered) {
        app.ManualFirmwareUpdate = false;
        answers.probeAnswered = link.Transact("TC", 0, kDemoFirmware);
        if (answers.probeAnswered) {
            // Not checked: after a failure the value "TC" left stands for the firmware number.
            link.Transact("T9", link::kFirmwareNumberItem, kDemoFirmware);
            answers.firmwareNumber = link.ReplyValue();
        }
    } else {
        answers.demoAccepted =
            services_.ui.MessageBox(app.Messages.MsgNoLinkDemo, app.Messages.MsgNoLinkTitle,
                                    platform::Buttons::OkCancel,
                                    platform::Icon::Error) == platform::Button::Ok;
    }

    const ConnectionDecision decision = DecideConnection(answers);
    if (decision.firmwareCode) app.FirmwareCode = *decision.firmwareCode;
    switch (decision.action) {
        case ConnectionAction::Nothing:
            StopWaiting();
            break;
        case ConnectionAction::PanelInDemoMode:
            link.SetDemoMode(true);
            link.SetVariant9600(true);
            OpenPanel();
            StopWaiting();
            break;
        case ConnectionAction::PanelInNormalMode:
            link.SetDemoMode(false);
            StopWaiting();
            OpenPanel();
            break;
        case ConnectionAction::Firmware:
            StopWaiting();
            OpenFirmwareWindow();
            break;
        case ConnectionAction::FirmwareThenPanel:
            StopWaiting();
            OpenFirmwareWindow();
            link.SetDemoMode(false);
            OpenPanel();
            break;
    }
}

void ConnectionSequence::OpenPanel() {
    panel::Frm_VELTRA panel(services_, panelState_, &mainWindow_);
    panel.Load();
    panel.exec();
}

void ConnectionSequence::OpenFirmwareWindow() {
    if (openFirmwareWindow_) openFirmwareWindow_();
}

void ConnectionSequence::StopWaiting() {
    menuItem_.setEnabled(true);
    mainWindow_.unsetCursor();
}

}  // namespace brantor::shell
