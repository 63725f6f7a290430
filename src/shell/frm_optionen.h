#pragma once

#include <QDialog>
#include <QList>
#include <QMap>

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "platform/device_access.h"
#include "platform/serial_devices.h"
#include "services/services.h"
#include "shell/options_texts.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace brantor::shell {

class Frm_Haupt;

// The options dialog: serial port and language. OK reopens the port, trying the following
// numbers when the chosen one does not open, applies the language to the main window and
// saves both. On Linux it also assigns a device to a port number.
class Frm_Optionen : public QDialog {
    Q_OBJECT

  public:
    Frm_Optionen(Services services, Frm_Haupt& mainWindow, SerialDeviceQueries devices = {});

    // Presets the controls from the program's state, takes the port messages in the language of
    // now and sets the place.
    void Load();

  signals:
    // But_Firmware ran the OK steps; the serial-number window is to open now, whether the
    // dialog closed or stayed open with the no-port message.
    void SerialNumberWindowRequested();

  private:
    // A "Ports" key as it was before OK put an assignment in its place.
    struct PreviousMapping {
        QString key;
        std::optional<QString> value;
    };

    void CreateControls();
    QGroupBox* CreatePortGroup();
    QGroupBox* CreateLanguageGroup();
    QGroupBox* CreateDeviceGroup();
    void FillDeviceList();
    void ConnectHandlers();

    // The chosen port's device is shown as soon as an option is chosen.
    void Opt_Com_Click(bool checked);
    void Lsv_Devices_SelectionChange();
    void But_OK_Click();
    void But_Firmware_Click();
    void But_Assign_Click();
    // The OK steps; true when a port opened and the options were saved.
    bool ApplyAndTestPort();
    QList<PreviousMapping> ApplyAssignments();
    void UndoAssignments(const QList<PreviousMapping>& previous);

    int SelectedComPort() const;
    // Language numbers and their choices: 1 German, 2 English, 3 French, 4 Italian.
    std::array<std::pair<int, QRadioButton*>, 4> LanguageOptions() const;
    std::optional<int> SelectedLanguage() const;
    QString DeviceFor(int comPort) const;
    void ShowChosenDevice();

    Services services_;
    Frm_Haupt& mainWindow_;
    SerialDeviceQueries devices_;
    // The port-changed message speaks the language the dialog loaded with.
    PortTestTexts portTestTexts_;
    // Devices assigned in this dialog, by port number; in effect only from OK on.
    QMap<int, QString> assignments_;

    std::array<QRadioButton*, 15> Opt_Com{};  // COM1..COM15
    QRadioButton* Opt_Deutsch = nullptr;
    QRadioButton* Opt_English = nullptr;
    QRadioButton* Opt_Francais = nullptr;
    QRadioButton* Opt_Italiano = nullptr;
    QPushButton* But_OK = nullptr;
    QPushButton* But_Firmware = nullptr;
    QPushButton* But_Abbrechen = nullptr;
    // The device the chosen number stands for, and (Linux) the system's devices to assign.
    QLabel* Lbl_Device = nullptr;
    QTreeWidget* Lsv_Devices = nullptr;
    QPushButton* But_Assign = nullptr;
};

}  // namespace brantor::shell
