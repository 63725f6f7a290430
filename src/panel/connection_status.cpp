#include "panel/connection_status.h"

#include <QStringList>

#include "panel/startup_rules.h"
#include "records/read_record.h"
#include "state/app_state.h"

namespace brantor::panel {

QString ConnectionStatusText(const ConnectionStatus& status, int language) {
    if (status.demo) return QStringLiteral("Demo");
    const int shown = state::GermanOrEnglish(language);
    QStringList parts{status.port, QStringLiteral("%1 %2")
                                       .arg(status.baud)
                                       .arg(state::ByLanguage(shown, QStringLiteral("Baud"),
                                                              QStringLiteral("baud")))};
    if (status.identity.serialNumber) {
        parts << state::ByLanguage(shown, QStringLiteral("Serien-Nr. %1"),
                                   QStringLiteral("Serial # %1"))
                     .arg(records::SerialNumberText(*status.identity.serialNumber));
    }
    if (status.identity.firmware)
        parts << QStringLiteral("Firmware %1").arg(FirmwareVersionText(*status.identity.firmware));
    return parts.join(QStringLiteral(" · "));
}

}  // namespace brantor::panel
