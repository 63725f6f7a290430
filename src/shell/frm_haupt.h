#pragma once

#include <QMainWindow>

#include <memory>
#include <utility>

#include "services/services.h"
#include "shell/connection_sequence.h"
#include "shell/options_texts.h"

class QAction;
class QLabel;

namespace brantor::gui {
class ScreenMetrics;
}

namespace brantor::shell {

// The main window: the picture, the menus, start-up and exit. It lives for the whole run; every
// other window is opened modally from it or from a window it opened.
class Frm_Haupt : public QMainWindow {
    Q_OBJECT

  public:
    explicit Frm_Haupt(Services services, QWidget* parent = nullptr);

    // Start-up before the window is shown: placement, options, language.
    void Load();
    // Start-up once the window is visible: opens the first serial port that opens, trying every
    // number once from the stored one; tells the operator when none does, why the stored one
    // did not open where the system says, and which other serial devices this user may not use.
    void ProbePort();
    // What the probe and the options dialog ask the system about serial devices.
    void SetSerialDeviceQueries(SerialDeviceQueries devices) { devices_ = std::move(devices); }
    // The language's translations (none for a language without one built in), then the menu
    // captions and the status bar's way in from them.
    void UseLanguage(int language);

  protected:
    // Exit saves placement and options. While the connection sequence waits for the instrument,
    // the window goes at once and the program ends as soon as the transaction has ended.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateMenus();
    void SetMenuCaptions();
    void CreateStatusBar();
    void ConnectHandlers();
    // The status bar as the port and the menu captions are now.
    void ShowConnection();
    void RestorePlacement(const gui::ScreenMetrics& metrics);
    void SaveOnExit();
    void Mnu_Fernsteuerung_Click();
    void Mnu_DateiOptionen_Click();
    void Mnu_Version_Click();
    void OpenSerialNumberWindow();
    void OpenFirmwareWindow();

    Services services_;
    SerialDeviceQueries devices_;
    QLabel* Img_Haupt = nullptr;
    // The status bar: the port and its device, and the way into the remote control.
    QLabel* Lbl_Port = nullptr;
    QLabel* Lbl_WayIn = nullptr;
    // Mnu_Datei, Mnu_Geraet and Mnu_Help are the menus' items in the bar (QAction::menu()).
    QAction* Mnu_Datei = nullptr;
    QAction* Mnu_DateiOptionen = nullptr;
    QAction* Mnu_DateiBeenden = nullptr;
    QAction* Mnu_Geraet = nullptr;
    QAction* Mnu_Fernsteuerung = nullptr;
    QAction* Mnu_Help = nullptr;
    QAction* Mnu_Version = nullptr;
    std::unique_ptr<ConnectionSequence> connection_;  // behind Mnu_Fernsteuerung
    bool exiting_ = false;                            // placement and options are saved
};

}  // namespace brantor::shell
