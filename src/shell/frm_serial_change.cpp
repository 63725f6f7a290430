#include "shell/frm_serial_change.h"

#include <QPushButton>

#include "gui/screen_metrics.h"
#include "link/command_catalogue.h"

namespace brantor::shell {
namespace {

// The one correction the service function makes: serial number 628 becomes 828.
constexpr int kWrongSerialNumber = 628;
constexpr int kRightSerialNumber = 828;

// Places and sizes in twips.
constexpr QSize kWindowSize(3270, 1155);
constexpr QRect kButChangeSerial(240, 240, 2655, 735);

}  // namespace

Frm_SerialChange::Frm_SerialChange(Services services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName("Frm_SerialChange");
    setWindowTitle(tr("Change Serial"));
    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());
    setFixedSize(metrics.ToPixelsCovering(kWindowSize.width()),
                 metrics.ToPixelsCovering(kWindowSize.height()));

    But_ChangeSerial = new QPushButton(tr("Change Serial"), this);
    But_ChangeSerial->setObjectName("But_ChangeSerial");
    But_ChangeSerial->setGeometry(metrics.ToPixels(kButChangeSerial));
    ConnectHandlers();
}

void Frm_SerialChange::ConnectHandlers() {
    connect(But_ChangeSerial, &QPushButton::clicked, this,
            &Frm_SerialChange::But_ChangeSerial_Click);
}

bool Frm_SerialChange::Load() {
    link::Link& link = services_.link;
    if (link.DemoMode()) return false;
    // Results do not matter here: a silent instrument shows itself at the button.
    link.Transact("A3", 0, 0);
    link.Transact("T7", 0, 0);
    link.Transact("T9", link::kFirmwareNumberItem, 0);
    return true;
}

void Frm_SerialChange::But_ChangeSerial_Click() {
    // The transactions let events through; a second click must not start a second change.
    But_ChangeSerial->setEnabled(false);
    link::Link& link = services_.link;
    // Only a serial number actually read is changed: a failed read delivers none.
    if (link.ReadParam16(link::address::kSerialNumber).value == kWrongSerialNumber) {
        link.Transact("T8", link::WriteEnableCode, 0);
        link.WriteParam16(link::address::kSerialNumber, kRightSerialNumber);
    }
    link.Transact("T7", 0, 0);
    accept();
}

}  // namespace brantor::shell
