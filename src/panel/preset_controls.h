#pragma once

#include <QObject>

#include <array>

#include "panel/panel_state.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brantor::platform {
class SettingsStore;
}

namespace brantor::panel {

class FocusKeeper;
class PanelSession;
class TwipsLayout;

// The panel's six current presets, each a box, a button that sets the current and an
// "Immediate start" box, with the set current and the clamp sensitivity below them. Rows are
// indexed 0..5; their controls are named Txt_Strom, Txt_Strom1 .. Txt_Strom5 and so on.
class PresetControls : public QObject {
    Q_OBJECT

  public:
    PresetControls(const TwipsLayout& layout, PanelSession& session, FocusKeeper& focus,
                   QObject* parent);

    // The presets and their boxes as stored, without the bounds the rows apply later, and back.
    void Restore(const platform::SettingsStore& settings);
    void Store(platform::SettingsStore& settings) const;
    // Demo mode has no clamp sensitivity to set.
    void EnterDemoMode();

    // What the panel's locking and tab order cover.
    QList<QWidget*> OperatingControls() const;
    QList<QWidget*> InstrumentOnlyControls() const;
    QList<QWidget*> TabOrder() const;

  private:
    void ConnectHandlers();
    void ShowPreset(int row, const QString& text);
    void ShowActualCurrent(const QString& text);
    void ShowClampSensitivity(const QString& text);
    void But_Strom_Click(int row);
    void Txt_Strom_Enter(int row);
    void Txt_Strom_LostFocus(int row);
    void But_Clampsens_Click();
    void Txt_Clampsens_Enter();

    PanelSession& session_;
    FocusKeeper& focus_;
    std::array<QLineEdit*, kPresetRows> Txt_Strom{};
    std::array<QPushButton*, kPresetRows> But_Strom{};
    std::array<QCheckBox*, kPresetRows> Chk_Strom{};
    QLineEdit* Txt_Actual;
    QLineEdit* Txt_Clampsens;
    QPushButton* But_Clampsens;
};

}  // namespace brantor::panel
