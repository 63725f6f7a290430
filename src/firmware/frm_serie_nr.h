#pragma once

#include <QDialog>

#include "services/services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brantor::firmware {

// The manual firmware update, for an instrument whose firmware no longer answers properly:
// nothing is asked of the instrument, so the operator names its hardware by the last four
// digits of its serial number. exec() returns Accepted when the firmware update window is to
// open now; FirmwareCode is then set and ManualFirmwareUpdate is true.
class Frm_SerieNr : public QDialog {
    Q_OBJECT

  public:
    Frm_SerieNr(Services services, QWidget* owner);

  private:
    void ConnectHandlers();
    void Load();
    void But_Ok_Click();
    void But_Beenden_Click();
    // Enter in the box acts as But_Ok; Escape closes the window as the dialog's own key does.
    void Txt_SerNr_ReturnPressed();

    QLabel* const Lbl_Info;      // why the instrument is not asked
    QLabel* const Lbl_Warnung;   // a wrong number can damage the instrument
    QLabel* const Lbl_SerNr;     // prompt for the serial number
    QLineEdit* const Txt_SerNr;  // the last four digits of the serial number
    QPushButton* const But_Ok;
    QPushButton* const But_Beenden;  // cancel

    Services services_;
};

}  // namespace brantor::firmware
