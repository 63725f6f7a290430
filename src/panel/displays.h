#pragma once

#include <QObject>

class QColor;
class QLineEdit;

namespace brantor::panel {

class Lamp;
class PanelSession;
struct StatusLamps;
class TwipsLayout;

// The panel's displays and lamps: resistance, measuring current and clamp current of the last
// record, the range lamps, the pulse schematic with its three lamps, the current-deviation lamp
// and the activity lamp, as the session tells them.
class Displays : public QObject {
    Q_OBJECT

  public:
    Displays(const TwipsLayout& layout, const PanelSession& session, QObject* parent);

  private:
    void ConnectHandlers(const PanelSession& session);
    void ShowLamps(const StatusLamps& lamps);
    void ShowActivity(const QColor& colour);
    // The end of a pulse: the three pulse lamps dark.
    void ShowPulseLampsOff();
    void ShowResistance(const QString& text);
    void ShowMeasuringCurrent(const QString& text);
    void ShowClampCurrent(const QString& text);

    QLineEdit* Txt_Messwert = nullptr;
    Lamp* Shp_mOhm = nullptr;
    Lamp* Shp_uOhm = nullptr;
    QLineEdit* Txt_Messstrom = nullptr;
    Lamp* Shp_Led1 = nullptr;  // rising edge
    Lamp* Shp_Led2 = nullptr;  // plateau
    Lamp* Shp_Led3 = nullptr;  // falling edge
    Lamp* Shp_Iset = nullptr;  // the measuring current differs from the set current
    Lamp* Shp_Active = nullptr;
    QLineEdit* Txt_Clampcurrent = nullptr;
};

}  // namespace brantor::panel
