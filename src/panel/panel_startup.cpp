// Start-up and shut-down of the panel: what it restores and reads when it opens, how its lists
// follow the window's size, and what it keeps when it closes.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include "link/command_catalogue.h"
#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/presets.h"
#include "panel/settings_word.h"
#include "records/list_columns.h"
#include "records/number_pattern.h"
#include "records/record_slots.h"

namespace brantor::panel {
namespace {

namespace address = link::address;

// Demo mode plays an instrument with current firmware and a pulse of 1 s rise, 3 s hold and
// 1 s fall.
constexpr int kDemoFirmware = 999;
constexpr int kDemoRiseTime = 1000;
constexpr int kDemoHoldTime = 3000;
constexpr int kDemoFallTime = 1000;

bool IsSet(int word, int bit) {
    return (word & bit) != 0;
}

}  // namespace

void Frm_VELTRA::Load() {
    state_.Loading = true;
    ShowHourglass();
    ApplyTexts(services_.state.Language);

    for (QLabel* label : {Lbl_Restart, Lbl_TimeToAutostart, Lbl_Sec}) label->hide();
    Txt_Zyklus->setText(QStringLiteral("60"));
    ValidateCycleTime();

    if (services_.link.DemoMode()) {
        StartDemoFrame();
    } else {
        for (QWidget* control : demoFrame_) {
            control->hide();
            control->setEnabled(false);
        }
    }

    RestorePresets();
    SetUpLists();

    Tim_Messung.stop();
    Tim_Update.stop();
    state_.MeasureTimeUp = false;
    state_.UpdateDue = false;
    state_.AutoRestart = false;
    Opt_Single->setChecked(true);
    Opt_Automatic->setChecked(false);
    state_.StopRequested = false;
    state_.ContinuousRunning = false;

    ShowDateControls();
    ReadInstrumentSettings();
    if (!services_.link.Variant9600()) {
        // Choosing an option from instrument data must not write it back.
        state_.Loading = true;
        ChooseDateOrder();
    }
    PlaceWindow();
    RestorePointer();
    state_.Loading = false;
}

// Demo mode: the simulation frame instead of the instrument-only switches, and the simulated
// current and resistance of the newest simulated record.
void Frm_VELTRA::StartDemoFrame() {
    for (QWidget* control : demoFrame_) {
        control->show();
        control->setEnabled(true);
    }
    for (QCheckBox* box :
         {Chk_Dauerbetrieb, Chk_Piepser, Chk_Druck_erweitert, Chk_Temp_Comp, Chk_Clamp}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{But_print, Txt_Clampsens, But_Clampsens})
        control->setEnabled(false);

    link::Link& link = services_.link;
    link.ReadParam16(address::kRecordPointer);  // answered from the mirror
    const int slot = records::NewestSlot(link.ReplyValue());
    const auto stored = [this, slot](records::DemoRecordField field) {
        return services_.settings.Read(link::kMirrorSection,
                                       QString::number(records::DemoRecordKey(slot, field)));
    };
    const DemoValues values = RestoredDemoValues(stored(records::DemoRecordField::Value),
                                                 stored(records::DemoRecordField::Unit),
                                                 stored(records::DemoRecordField::Current));
    state_.DemoResistance = values.resistance;
    state_.DemoCurrent = values.current;
    Txt_DemoWiderstand->setText(records::FormatNumber(values.resistance, u"##0.###0"));
    Txt_DemoMessstrom->setText(QString::number(values.current));
}

// The presets and their boxes as stored, without the bounds the preset rows apply later.
void Frm_VELTRA::RestorePresets() {
    platform::SettingsStore& settings = services_.settings;
    for (int row = 0; row < kPresetRows; ++row) {
        Chk_Strom[row]->setChecked(settings.Read(kPresetSection, ImmediateStartKey(row),
                                                 QStringLiteral("1")) == QStringLiteral("1"));
        state_.PresetCurrent[row] =
            settings.ReadInt(kPresetSection, PresetKey(row)).value_or(kDefaultPresets[row]);
        Txt_Strom[row]->setText(QString::number(state_.PresetCurrent[row]));
    }
}

// The columns of both lists, as wide as fractions of the list's width now; no profile is open.
void Frm_VELTRA::SetUpLists() {
    const int language = services_.state.Language;
    for (const auto& [list, columns] : {std::pair{Lsv_Measurements, records::MeasurementColumns()},
                                        std::pair{Lsv_Comment, records::CommentColumns()}}) {
        list->clear();
        list->setColumnCount(static_cast<int>(columns.size()));
        QStringList titles;
        for (const records::ListColumn& column : columns) titles << column.Title(language);
        list->setHeaderLabels(titles);
        const double width = metrics_.ToTwips(list->width());
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            list->setColumnWidth(
                i, metrics_.ToPixels(static_cast<int>(
                       std::lround(width / columns[static_cast<std::size_t>(i)].widthDivisor))));
        }
    }
    state_.ProfileBase.clear();
    state_.DataChanged = false;
    state_.NextCommentNo = 1;
    state_.NextMeasurementNo = 1;
}

// Instruments at 9600 baud know only the US date switch, those at 115200 the three date orders.
void Frm_VELTRA::ShowDateControls() {
    const bool variant9600 = services_.link.Variant9600();
    Chk_US->setVisible(variant9600);
    Frm_DateFormat->setVisible(!variant9600);
}

void Frm_VELTRA::ChooseDateOrder() {
    const DateOrder order = DateOrderOf(state_.SettingsWord);
    Opt_DMY->setChecked(order == DateOrder::DayMonthYear);
    Opt_MDY->setChecked(order == DateOrder::MonthDayYear);
    Opt_YMD->setChecked(order == DateOrder::YearMonthDay);
}

void Frm_VELTRA::PlaceWindow() {
    platform::MoveToTwips(*this, services_.state.WindowX + state::kSecondaryWindowOffset,
                          services_.state.WindowY + state::kSecondaryWindowOffset);
    ResizeToDesign();
}

void Frm_VELTRA::ReadInstrumentSettings() {
    state_.Loading = true;
    LockControls();
    ShowHourglass();

    link::Link& link = services_.link;
    int firmware = 0;
    if (link.DemoMode()) {
        firmware = kDemoFirmware;
        // In demo mode a parameter write reaches only the mirror, which stands in for the memory.
        link.WriteParam16(address::kRiseTime, kDemoRiseTime);
        link.WriteParam16(address::kHoldTime, kDemoHoldTime);
        link.WriteParam16(address::kFallTime, kDemoFallTime);
    } else {
        if (!link.Transact("A3", 0, 0)) {
            // No instrument: the panel keeps what it shows and reads nothing.
            UnlockControls();
            state_.Loading = false;
            return;
        }
        link.Transact("T7", 0, 0);
        link.Transact("T9", link::kFirmwareNumberItem, 0);
        firmware = link.ReplyValue();
    }

    const std::optional<QString> firmwareText = FirmwareLabelText(firmware);
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_firmware, Label14, Chk_Temp_Comp})
        control->setVisible(firmwareText.has_value());
    if (firmwareText) Lbl_firmware->setText(*firmwareText);

    ReadSettingsParameters();

    RestorePointer();
    UnlockControls();
    state_.Loading = false;
}

void Frm_VELTRA::RefreshSettings() {
    state_.Loading = true;
    ReadSettingsParameters();
    state_.Loading = false;
}

// The settings word, the clamp, the set current and the pulse times, into state and switches.
void Frm_VELTRA::ReadSettingsParameters() {
    link::Link& link = services_.link;
    const bool demo = link.DemoMode();

    link.ReadParam16(address::kSettingsWord);
    state_.SettingsWord = link.ReplyValue() & 0xFFFF;
    Chk_12h->setChecked(IsSet(state_.SettingsWord, settings_bit::kTwelveHourClock));
    Chk_US->setChecked(IsSet(state_.SettingsWord, settings_bit::kMonthDayDate));
    Chk_Piepser->setChecked(false);
    if (demo) {
        // The simulated instrument has none of these; the word is written back without them.
        state_.ClampOn = false;
        state_.SettingsWord &= ~settings_bit::kInstrumentOnly;
    } else {
        const int word = state_.SettingsWord;
        Chk_Dauerbetrieb->setChecked(IsSet(word, settings_bit::kContinuousMode));
        Chk_Piepser->setChecked(IsSet(word, settings_bit::kBuzzer));
        Chk_Temp_Comp->setChecked(IsSet(word, settings_bit::kTemperatureCompensation));
        Chk_Druck_erweitert->setChecked(IsSet(word, settings_bit::kPrintAllValues));
        link.ReadParam16(address::kClampOn);
        state_.ClampOn = link.ReplyValue() != 0;
        Chk_Clamp->setChecked(state_.ClampOn);
    }

    link.ReadParam16(address::kClampSensitivity);
    state_.ClampSensitivityRaw = link.ReplyValue();
    Txt_Clampsens->setText(records::FormatNumber(state_.ClampSensitivityRaw / 100.0, u"#0.#0"));

    if (demo) {
        Txt_Actual->setText(Txt_DemoMessstrom->text());
    } else {
        link.ReadParam16(address::kSetCurrent);
        const QString current = SetCurrentText(link.ReplyValue());
        Txt_Actual->setText(current);
        Txt_DemoMessstrom->setText(current);
    }

    link.ReadParam16(address::kRiseTime);
    state_.RiseTime = link.ReplyValue();
    link.ReadParam16(address::kHoldTime);
    state_.HoldTime = link.ReplyValue();
    link.ReadParam16(address::kFallTime);
    state_.FallTime = link.ReplyValue();
}

void Frm_VELTRA::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    client_->setGeometry(0, menuBar_->height(), width(), height() - menuBar_->height());

    const ListSizes resized = ResizedLists(OuterSizeTwips(), listSizes_);
    if (resized == listSizes_) return;
    listSizes_ = resized;
    Lsv_Comment->resize(metrics_.ToPixels(listSizes_.width), Lsv_Comment->height());
    Lsv_Measurements->resize(metrics_.ToPixels(listSizes_.width),
                             metrics_.ToPixels(listSizes_.measurementsHeight));
}

void Frm_VELTRA::done(int result) {
    Unload();
    QDialog::done(result);
}

void Frm_VELTRA::Unload() {
    platform::SettingsStore& settings = services_.settings;
    for (int row = 0; row < kPresetRows; ++row) {
        settings.Write(kPresetSection, ImmediateStartKey(row),
                       Chk_Strom[row]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (int row = 0; row < kPresetRows; ++row)
        settings.Write(kPresetSection, PresetKey(row), state_.PresetCurrent[row]);
    services_.link.SetDemoMode(false);
    // Offering to save changed lists comes here, once the lists can be changed and saved.
}

}  // namespace brantor::panel
