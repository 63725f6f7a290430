#pragma once

#include <QDialog>

#include "services/services.h"

class QPushButton;

namespace brantor::shell {

// The service window: rewrites the instrument's serial number 628 as 828.
class Frm_SerialChange : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_SerialChange(Services services, QWidget* parent = nullptr);

    // Readies the instrument for the change. False in demo mode, where the window closes at
    // once: there is no instrument to change.
    bool Load();

  private:
    void ConnectHandlers();
    void But_ChangeSerial_Click();

    Services services_;
    QPushButton* But_ChangeSerial = nullptr;
};

}  // namespace brantor::shell
