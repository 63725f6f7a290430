#pragma once

#include <functional>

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
    // The menu item is disabled and the main window shows the hourglass while the sequence asks.
    ConnectionSequence(Services services, QWidget& mainWindow, QAction& menuItem);

    // The Click of Mnu_Fernsteuerung; returns when the windows it opened have closed.
    void Run();

    // Shows the firmware update window modally with FirmwareCode set. Without one, the firmware
    // branches open nothing.
    void SetFirmwareWindow(std::function<void()> openFirmwareWindow);

  private:
    void OpenPanel();
    void OpenFirmwareWindow();
    void StopWaiting();

    Services services_;
    QWidget& mainWindow_;
    QAction& menuItem_;
    panel::PanelState panelState_;
    std::function<void()> openFirmwareWindow_;
};

}  // namespace brantor::shell
