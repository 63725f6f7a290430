// The presets and the clamp sensitivity: a box confirmed is bounded, a button sets the
// instrument's current and may start a measurement, Enter in the clamp box writes it at once.

#include "panel/preset_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/typing_limit.h"
#include "gui/window_texts.h"
#include "panel/focus_keeper.h"
#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/presets.h"
#include "panel/twips_layout.h"
#include "platform/settings_store.h"

namespace brantor::panel {
namespace {

using gui::Named;

// Tops of the six preset rows in twips, 420 apart. For example, row 2 sits at 1740.
constexpr int kPresetTops[kPresetRows] = {900, 1320, 1740, 2160, 2580, 3000};
// Only the first "Immediate start" box differs from its row's top: 960 instead of 900. Together
// with its 315 height this centres it beside the row.
constexpr int kImmediateStartTops[kPresetRows] = {960, 1320, 1740, 2160, 2580, 3000};

// Name of the control of preset row n: "Txt_Strom", "Txt_Strom1" .. "Txt_Strom5".
QString RowName(const char* base, int row) {
    // Row 0 gets the base alone and other rows get the row number appended: RowName("But_Strom",
    // 3) gives "But_Strom3".
    return row == 0 ? QString::fromUtf8(base) : QString::fromUtf8(base) + QString::number(row);
}

}  // namespace

// Every control is created on the layout's area and placed in twips before ConnectHandlers runs.
// ConnectHandlers uses the pointers filled here, so this order must stay.
PresetControls::PresetControls(const TwipsLayout& layout, PanelSession& session, FocusKeeper& focus,
                               QObject* parent)
    : QObject(parent), session_(session), focus_(focus) {
    QWidget* area = &layout.Area();
    layout.NewLabel("Label1", PanelTexts::tr("Preset   Values[A]"), 240, 420, 1035, 435);
    for (int row = 0; row < kPresetRows; ++row) {
        Txt_Strom[row] = Named(new QLineEdit(area), RowName("Txt_Strom", row));
        Txt_Strom[row]->setAlignment(Qt::AlignCenter);
        gui::LimitTyping(*Txt_Strom[row], 3);
        Txt_Strom[row]->setToolTip(PanelTexts::tr("Preset Measuring Current in [A]"));
        layout.Place(Txt_Strom[row], 180, kPresetTops[row], 915, 375);

        But_Strom[row] =
            Named(new QPushButton(PanelTexts::tr("Preset Current %1").arg(row + 1), area),
                  RowName("But_Strom", row));
        But_Strom[row]->setToolTip(
            PanelTexts::tr("Set the instrument to the current indicated left of the button"));
        layout.Place(But_Strom[row], 1200, kPresetTops[row], 1515, 375);

        Chk_Strom[row] = Named(new QCheckBox(PanelTexts::tr("Immediate start"), area),
                               RowName("Chk_Strom", row));
        Chk_Strom[row]->setToolTip(PanelTexts::tr("Starts the measurement immediately after "
                                                  "pressing the 'Preset Current %1' button")
                                       .arg(row + 1));
        // The first checkbox is 315 high and the others are 375.
        layout.Place(Chk_Strom[row], 2820, kImmediateStartTops[row], 1395, row == 0 ? 315 : 375);
    }

    layout.NewLabel("Label16", PanelTexts::tr("Actual measuring current [A]"), 180, 3540, 1275,
                    375);
    Txt_Actual = Named(new QLineEdit(area), "Txt_Actual");
    Txt_Actual->setAlignment(Qt::AlignCenter);
    // Txt_Actual only shows what the session reports through ActualCurrentChanged.
    Txt_Actual->setReadOnly(true);
    layout.Place(Txt_Actual, 1500, 3540, 1215, 375);

    layout.NewLabel("Label2", PanelTexts::tr("CT Sensitivity mV/A"), 180, 4080, 1335, 375);
    Txt_Clampsens = Named(new QLineEdit(area), "Txt_Clampsens");
    Txt_Clampsens->setAlignment(Qt::AlignCenter);
    gui::LimitTyping(*Txt_Clampsens, 5);
    // The clamp box and its button share the top 4500, below their label at 4080.
    layout.Place(Txt_Clampsens, 180, 4500, 915, 375);
    But_Clampsens =
        Named(new QPushButton(PanelTexts::tr("Preset Clamp Sens."), area), "But_Clampsens");
    But_Clampsens->setToolTip(
        PanelTexts::tr("Set the instrument to the CT sensitivity indicated left of the button"));
    layout.Place(But_Clampsens, 1200, 4500, 1515, 375);

    ConnectHandlers();
}

void PresetControls::ConnectHandlers() {
    for (int row = 0; row < kPresetRows; ++row) {
        // The lambda captures the row by value, so each button reports its own index 0..5.
        connect(But_Strom[row], &QPushButton::clicked, this, [this, row] { But_Strom_Click(row); });
        // Each preset box gets a ConfirmedBox that turns Enter and focus loss into signals. Both
        // signals validate the row, but only Enter moves the focus on.
        const auto* box = new ConfirmedBox(*Txt_Strom[row], focus_);
        connect(box, &ConfirmedBox::EnterPressed, this, [this, row] { Txt_Strom_Enter(row); });
        connect(box, &ConfirmedBox::LostFocus, this, [this, row] { Txt_Strom_LostFocus(row); });
    }
    connect(But_Clampsens, &QPushButton::clicked, this, &PresetControls::But_Clampsens_Click);
    // Leaving the clamp box does nothing: only Enter sends the sensitivity.
    connect(new ConfirmedBox(*Txt_Clampsens, focus_), &ConfirmedBox::EnterPressed, this,
            &PresetControls::Txt_Clampsens_Enter);
    // The displays are fed back from the session: the session decides the bounded text, and these
    // controls only show it.
    connect(&session_, &PanelSession::PresetChanged, this, &PresetControls::ShowPreset);
    connect(&session_, &PanelSession::ActualCurrentChanged, this,
            &PresetControls::ShowActualCurrent);
    connect(&session_, &PanelSession::ClampSensitivityChanged, this,
            &PresetControls::ShowClampSensitivity);
}

void PresetControls::But_Strom_Click(int row) {
    // The row's "Immediate start" tick is read at the moment of the click and passed with the row
    // index.
    session_.PresetPressed(row, Chk_Strom[row]->isChecked());
}

// Enter validates only and sends the operator on to the row's button.
void PresetControls::Txt_Strom_Enter(int row) {
    session_.ValidatePreset(row, Txt_Strom[row]->text());
    // While the row's button is disabled, the focus stays in the box after validation.
    if (But_Strom[row]->isEnabled()) focus_.MoveFocus(*But_Strom[row]);
}

void PresetControls::Txt_Strom_LostFocus(int row) {
    // Leaving the box by Tab or mouse bounds the value the same way Enter does, but moves no
    // focus.
    session_.ValidatePreset(row, Txt_Strom[row]->text());
}

void PresetControls::But_Clampsens_Click() {
    // The button sends the same text as Enter but leaves the focus where it is.
    session_.SetClampSensitivity(Txt_Clampsens->text());
}

void PresetControls::Txt_Clampsens_Enter() {
    session_.SetClampSensitivity(Txt_Clampsens->text());
    if (But_Clampsens->isEnabled()) focus_.MoveFocus(*But_Clampsens);
}

// A missing checkbox key reads as "1", so the box is ticked. Any stored text other than "1"
// unticks it.
void PresetControls::Restore(const platform::SettingsStore& settings) {
    PanelState& state = session_.State();
    for (int row = 0; row < kPresetRows; ++row) {
        Chk_Strom[row]->setChecked(settings.Read(kPresetSection, ImmediateStartKey(row),
                                                 QStringLiteral("1")) == QStringLiteral("1"));
        // A missing preset key falls back to kDefaultPresets; row 3 then gets 120. The value goes
        // straight into the state without ValidatePreset, so a stored 900 shows as 900 until the
        // row is confirmed.
        state.PresetCurrent[row] =
            settings.ReadInt(kPresetSection, PresetKey(row)).value_or(kDefaultPresets[row]);
        Txt_Strom[row]->setText(QString::number(state.PresetCurrent[row]));
    }
}

void PresetControls::Store(platform::SettingsStore& settings) const {
    for (int row = 0; row < kPresetRows; ++row) {
        // This writes "1" or "0", the two texts Restore tests for.
        settings.Write(kPresetSection, ImmediateStartKey(row),
                       Chk_Strom[row]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Presets are written from the session's state, not from the box text, so an unconfirmed edit
    // in a box is not stored.
    for (int row = 0; row < kPresetRows; ++row)
        settings.Write(kPresetSection, PresetKey(row), session_.State().PresetCurrent[row]);
}

void PresetControls::EnterDemoMode() {
    // Both the box and the button are disabled, so neither Enter nor a click can send a
    // sensitivity.
    Txt_Clampsens->setEnabled(false);
    But_Clampsens->setEnabled(false);
}

void PresetControls::ShowPreset(int row, const QString& text) {
    // The row is the index the session emits with PresetChanged.
    Txt_Strom[row]->setText(text);
}

void PresetControls::ShowActualCurrent(const QString& text) {
    Txt_Actual->setText(text);
}

void PresetControls::ShowClampSensitivity(const QString& text) {
    Txt_Clampsens->setText(text);
}

QList<QWidget*> PresetControls::OperatingControls() const {
    // Only the six preset buttons are listed; the preset boxes and checkboxes are not part of this
    // list.
    return {But_Strom.begin(), But_Strom.end()};
}

// The clamp sensitivity's box too: its Enter writes the sensitivity.
QList<QWidget*> PresetControls::InstrumentOnlyControls() const {
    return {Txt_Clampsens, But_Clampsens};
}

// The order goes row by row (box, button, checkbox) and then the actual current, the clamp box and
// its button: 21 widgets.
QList<QWidget*> PresetControls::TabOrder() const {
    QList<QWidget*> order;
    for (int row = 0; row < kPresetRows; ++row)
        order << Txt_Strom[row] << But_Strom[row] << Chk_Strom[row];
    order << Txt_Actual << Txt_Clampsens << But_Clampsens;
    return order;
}

}  // namespace brantor::panel
