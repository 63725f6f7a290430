// The instrument's settings in the panel session: current presets, clamp sensitivity, the
// switches of the settings word and the clamp, and the instrument's printout.

#include "link/command_catalogue.h"
#include "link/instrument_link.h"
#include "panel/panel_session.h"
#include "panel/presets.h"
#include "records/number_pattern.h"

namespace brantor::panel {

void PanelSession::ValidatePreset(int row, const QString& text) {
    const std::size_t index = static_cast<std::size_t>(row);
    if (const std::optional<int> preset =
            ValidatedPreset(text, PresetLimit(link_.DemoMode(), KnownSettingsWord())))
        state_.PresetCurrent[index] = *preset;
    emit PresetChanged(row, QString::number(state_.PresetCurrent[index]));
}

void PanelSession::PresetPressed(int row, bool immediateStart) {
    if (Busy()) return;
    BeginOperation(Operation::Writing);
    // Sent as it stands: the bounds apply when its box is confirmed.
    const int current = state_.PresetCurrent[static_cast<std::size_t>(row)];
    link_.Transact("T8", link::WriteEnableCode, 0);
    link_.WriteParam16(link::address::kSetCurrent, current);
    if (link_.DemoMode()) {
        state_.DemoCurrent = current;
        emit DemoCurrentChanged(QString::number(current));
    }
    emit ActualCurrentChanged(records::FormatNumber(current, u"##0"));
    // The set current takes effect with A1; no T7 follows.
    link_.Transact("A1", current, 0);
    if (immediateStart) {
        operation_ = Operation::Measurement;
        Measure();
    }
    EndOperation();
}

void PanelSession::WriteSettings(const std::function<void()>& writes) {
    BeginOperation(Operation::Writing);
    {
        const platform::BusyPointer busy = view_.ShowBusy();
        link_.Transact("T8", link::WriteEnableCode, 0);
        writes();
        link_.Transact("T7", 0, 0);
    }
    EndOperation();
}

void PanelSession::SetClampSensitivity(const QString& text) {
    const auto shown = [this] {
        return records::FormatNumber(state_.ClampSensitivityRaw / 100.0, u"#0.#0");
    };
    if (Busy()) {
        emit ClampSensitivityChanged(shown());
        return;
    }
    const std::optional<int> raw = ValidatedClampSensitivity(text);
    if (!raw) {
        // Nothing is sent: the box shows the sensitivity that stays in effect.
        emit ClampSensitivityChanged(shown());
        return;
    }
    state_.ClampSensitivityRaw = *raw;
    emit ClampSensitivityChanged(shown());
    WriteSettings([this] {
        link_.WriteParam16(link::address::kClampSensitivity, state_.ClampSensitivityRaw);
    });
}

// A click that cannot be written now puts its control back: a tick never shows what the
// instrument does not have.
void PanelSession::SwitchClicked(int bit, bool ticked) {
    if (state_.Loading || Busy() || !state_.SettingsWordKnown) {
        emit SwitchesChanged(SwitchTicksOf(state_.SettingsWord));
        return;
    }
    state_.SettingsWord = WithBit(state_.SettingsWord, bit, ticked);
    WriteSettings(
        [this] { link_.WriteParam16(link::address::kSettingsWord, state_.SettingsWord); });
}

void PanelSession::ClampSwitchClicked(bool ticked) {
    if (state_.Loading || Busy()) {
        emit ClampOnChanged(state_.ClampOn);
        return;
    }
    state_.ClampOn = ticked;
    WriteSettings([this] { link_.WriteParam16(link::address::kClampOn, state_.ClampOn ? 1 : 0); });
}

void PanelSession::DateOrderChosen(DateOrder order) {
    if (state_.Loading || Busy() || !state_.SettingsWordKnown) {
        emit DateOrderChanged(DateOrderOf(state_.SettingsWord));
        return;
    }
    state_.SettingsWord = WithDateOrder(state_.SettingsWord, order);
    WriteSettings(
        [this] { link_.WriteParam16(link::address::kSettingsWord, state_.SettingsWord); });
}

void PanelSession::PrintPressed() {
    if (Busy()) return;
    BeginOperation(Operation::Writing);
    link_.Transact("A2", 0, 0);
    EndOperation();
}

}  // namespace brantor::panel
