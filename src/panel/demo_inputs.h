#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class QWidget;

namespace brantor::panel {

class FocusKeeper;
class PanelSession;
class TwipsLayout;

// The demo frame: the simulated measuring current and resistance, shown in demo mode only.
class DemoInputs : public QObject {
    Q_OBJECT

  public:
    DemoInputs(const TwipsLayout& layout, PanelSession& session, FocusKeeper& focus,
               QObject* parent);

    // Shown and usable in demo mode, hidden and disabled otherwise.
    void Show(bool demo);

    // What the panel's locking and tab order cover.
    QList<QWidget*> OperatingControls() const;
    QList<QWidget*> TabOrder() const;

  private:
    void ConnectHandlers();
    void ShowDemoCurrent(const QString& text);
    void ShowDemoResistance(const QString& text);
    void Txt_DemoMessstrom_Enter();
    void Txt_DemoMessstrom_LostFocus();
    void Txt_DemoWiderstand_Enter();
    void Txt_DemoWiderstand_LostFocus();

    PanelSession& session_;
    FocusKeeper& focus_;
    QLineEdit* Txt_DemoMessstrom = nullptr;   // the current, A
    QLineEdit* Txt_DemoWiderstand = nullptr;  // the resistance, milliohm
    QList<QWidget*> frame_;                   // the line, the labels and both boxes
};

}  // namespace brantor::panel
