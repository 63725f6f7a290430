/*
 * Builds the status bar's text from a ConnectionStatus: demo mode alone, the port with a lost
 * line, or the port, its speed and whichever identity parts are known, joined by a centre dot.
 */
#include "panel/connection_status.h"

#include <QStringList>

#include "panel/panel_texts.h"
#include "panel/startup_rules.h"
#include "records/read_record.h"

namespace brantor::panel {

QString ConnectionStatusText(const ConnectionStatus& status) {
    if (status.demo) return PanelTexts::tr("Demo");
    // What was read of the instrument may no longer be what is at the other end.
    if (status.lineLost) {
        return status.port + QStringLiteral(" · ") +
               PanelTexts::tr("No connection to the instrument");
    }
    QStringList parts{status.port,
                      QStringLiteral("%1 %2").arg(status.baud).arg(PanelTexts::tr("baud"))};
    // An instrument part is added only once it has been read, so an unread serial number leaves no
    // empty slot.
    if (status.identity.serialNumber) {
        parts << PanelTexts::tr("Serial # %1")
                     .arg(records::SerialNumberText(*status.identity.serialNumber));
    }
    if (status.identity.firmware)
        parts << PanelTexts::tr("Firmware %1").arg(FirmwareVersionText(*status.identity.firmware));
    return parts.join(QStringLiteral(" · "));
}

}  // namespace brantor::panel
