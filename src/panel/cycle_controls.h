#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brantor::panel {

class FocusKeeper;
class PanelSession;
class TwipsLayout;

// The measurement cycle's controls: Start/Stop, single or automatic measurement, the cycle
// time of the automatic restart and the countdown to it.
class CycleControls : public QObject {
    Q_OBJECT

  public:
    CycleControls(const TwipsLayout& layout, PanelSession& session, FocusKeeper& focus,
                  QObject* parent);

    // As the panel opens: a single measurement, a cycle of 60 s, no countdown shown.
    void Reset();

    // What the panel's locking and tab order cover.
    QList<QWidget*> OperatingControls() const;
    QList<QWidget*> TabOrder() const;

  private:
    void ConnectHandlers();
    void But_Start_Click();
    void Opt_Automatic_Click();
    void Opt_Single_Click();
    void Txt_Zyklus_Enter();
    void Txt_Zyklus_LostFocus();
    // Checks the text of Txt_Zyklus and takes it as the cycle time.
    void ValidateCycleTime();
    void ShowCountdownLine(bool shown);
    // Start/Stop alone, apart from the locking: it stops a continuous run.
    void SetStartEnabled(bool enabled);
    void ShowCountdown(int seconds);

    PanelSession& session_;
    FocusKeeper& focus_;
    QPushButton* But_Start = nullptr;
    // The countdown line: "Restart in:", the seconds left, "s".
    QLabel* Lbl_Restart = nullptr;
    QLabel* Lbl_TimeToAutostart = nullptr;
    QLabel* Lbl_Sec = nullptr;
    QRadioButton* Opt_Single = nullptr;
    QRadioButton* Opt_Automatic = nullptr;
    QLineEdit* Txt_Zyklus = nullptr;  // the cycle time in seconds
};

}  // namespace brantor::panel
