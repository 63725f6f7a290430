#pragma once

#include <QList>

#include <functional>
#include <optional>

#include "panel/panel_state.h"
#include "services/services.h"

class QAction;
class QWidget;

namespace brantor::shell {

// Instrument/Remote control: asks whether an instrument answers and whether its firmware suits
// the panel, then opens the firmware update window, the panel in normal mode or, when nothing
// answers and the operator agrees, the panel in demo mode. It keeps the panel's state for the
// whole run, so that the panel finds its values again at the next opening.
class ConnectionSequence {
  public:
    // While the sequence runs, the given menu items (Remote control itself, and whatever could
    // swap the port or open another window) are disabled, and the pointer is the hourglass
    // until a window opens or the operator is asked. openFirmwareWindow shows the firmware
    // update window modally; FirmwareCode is set when it is called.
    ConnectionSequence(Services services, QWidget& mainWindow, QList<QAction*> lockedWhileRunning,
                       std::function<void()> openFirmwareWindow);

    // The Click of Mnu_Fernsteuerung; returns when the windows it opened have closed.
    void Run();
    bool Running() const { return running_; }
    // The program is ending: the transaction under way ends at once without a message, and
    // nothing follows it.
    void Cancel();

  private:
    void OpenPanel();
    void OpenFirmwareWindow();
    void StopWaiting();

    Services services_;
    QWidget& mainWindow_;
    QList<QAction*> lockedWhileRunning_;
    panel::PanelState panelState_;
    std::function<void()> openFirmwareWindow_;
    bool running_ = false;
    std::optional<platform::BusyPointer> busyPointer_;  // while it waits for the instrument
    bool cancelled_ = false;
};

}  // namespace brantor::shell
