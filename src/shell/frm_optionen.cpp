/*
 * Runs the options dialog: COM1 to COM15 as one exclusive radio group, the language choices, and
 * on Linux a list of system serial devices that can be assigned to port numbers. Load presets the
 * controls from the shared state, and each port choice updates the shown device. OK runs
 * ApplyAndTestPort, which reopens the link on the chosen number or the next ones that open,
 * applies the language to the main window, and saves port and language. Device assignments wait in
 * assignments_ until OK writes them to the settings, and they are taken back when no port opens.
 */
#include "shell/frm_optionen.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "platform/serial_port.h"
#include "platform/translations.h"
#include "shell/frm_haupt.h"
#include "shell/placement.h"
#include "state/stored_options.h"

namespace brantor::shell {
namespace {

using gui::Named;

// Fifteen ports in columns of five give a 5-by-3 grid filled column by column.
constexpr int kPortRows = 5;
// Bounds for the device list's width in FillDeviceList, so that long stable names neither squeeze
// nor overwiden the dialog.
constexpr int kMinimumListWidth = 420;  // pixels
constexpr int kMaximumListWidth = 760;

}  // namespace

Frm_Optionen::Frm_Optionen(Services services, Frm_Haupt& mainWindow, SerialDeviceQueries devices)
    : QDialog(&mainWindow),
      services_(services),
      mainWindow_(mainWindow),
      devices_(std::move(devices)) {
    setObjectName("Frm_Optionen");
    setWindowTitle(tr("Optionen"));
    CreateControls();
    ConnectHandlers();
}

void Frm_Optionen::CreateControls() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(CreatePortGroup(), 0, 0);
    grid->addWidget(CreateLanguageGroup(), 1, 0);
    grid->addWidget(CreateDeviceGroup(), 0, 1, 2, 1);

    But_OK = Named(new QPushButton(tr("&OK")), "But_OK");
    But_Firmware = Named(new QPushButton(tr("Firmware &updaten")), "But_Firmware");
    But_Abbrechen = Named(new QPushButton(tr("Ab&brechen")), "But_Abbrechen");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(But_OK, QDialogButtonBox::AcceptRole);
    buttons->addButton(But_Firmware, QDialogButtonBox::ActionRole);
    buttons->addButton(But_Abbrechen, QDialogButtonBox::RejectRole);
    grid->addWidget(buttons, 2, 0, 1, 2);
    But_Firmware->setDefault(true);  // once inside the dialog, which keeps track of it
}

void Frm_Optionen::ConnectHandlers() {
    for (QRadioButton* option : Opt_Com)
        connect(option, &QRadioButton::toggled, this, &Frm_Optionen::Opt_Com_Click);
    connect(Lsv_Devices, &QTreeWidget::itemSelectionChanged, this,
            &Frm_Optionen::Lsv_Devices_SelectionChange);
    connect(But_Assign, &QPushButton::clicked, this, &Frm_Optionen::But_Assign_Click);
    // The buttons are wired one by one: the box's accepted() would close the dialog even when
    // no port opens.
    connect(But_OK, &QPushButton::clicked, this, &Frm_Optionen::But_OK_Click);
    connect(But_Firmware, &QPushButton::clicked, this, &Frm_Optionen::But_Firmware_Click);
    // Cancel never reaches ApplyAndTestPort, so assignments made in this dialog are dropped
    // unwritten.
    connect(But_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox* Frm_Optionen::CreatePortGroup() {
    auto* frame = Named(new QGroupBox(tr("Schnittstelle")), "Fra_Schnittstelle");
    auto* layout = new QGridLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int number = state::kFirstComPort; number <= state::kLastComPort; ++number) {
        // COM1..COM9 carry their digit as the access key; two-digit numbers have none.
        const QString caption = number < 10 ? QStringLiteral("COM&%1").arg(number)
                                            : QStringLiteral("COM%1").arg(number);
        auto* option = new QRadioButton(caption);
        option->setObjectName(QStringLiteral("Opt_Com%1").arg(number));
        // The button's id is the port number itself, and the exclusive group keeps one port
        // checked across all three columns.
        group->addButton(option, number);
        // Row and column come from the zero-based number: COM7 gives (6 % 5, 6 / 5) = row 1,
        // column 1.
        layout->addWidget(option, (number - 1) % kPortRows, (number - 1) / kPortRows);
        Opt_Com[number - 1] = option;
    }
    return frame;
}

QGroupBox* Frm_Optionen::CreateLanguageGroup() {
    auto* frame = Named(new QGroupBox(tr("Sprache")), "Fra_Sprache");
    auto* layout = new QGridLayout(frame);
    Opt_Deutsch = Named(new QRadioButton(QStringLiteral("Deutsch")), "Opt_Deutsch");
    Opt_English = Named(new QRadioButton(QStringLiteral("English")), "Opt_English");
    Opt_Francais = Named(new QRadioButton(QStringLiteral("Français")), "Opt_Francais");
    Opt_Italiano = Named(new QRadioButton(QStringLiteral("Italiano")), "Opt_Italiano");
    // Shown for the languages to come; to be chosen once their translation is built in.
    Opt_Francais->setEnabled(platform::Translations::BuiltIn(3));
    Opt_Italiano->setEnabled(platform::Translations::BuiltIn(4));
    layout->addWidget(Opt_Deutsch, 0, 0);
    layout->addWidget(Opt_English, 0, 1);
    layout->addWidget(Opt_Francais, 1, 0);
    layout->addWidget(Opt_Italiano, 1, 1);
    return frame;
}

QGroupBox* Frm_Optionen::CreateDeviceGroup() {
    auto* frame = Named(new QGroupBox(tr("Gerätedatei")), "Fra_Device");
    auto* layout = new QVBoxLayout(frame);
    Lbl_Device = Named(new QLabel, "Lbl_Device");
    Lbl_Device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Lbl_Device);

    Lsv_Devices = Named(new QTreeWidget, "Lsv_Devices");
    Lsv_Devices->setHeaderLabels({tr("Gerät"), tr("Beschreibung"), tr("Seriennummer")});
    Lsv_Devices->setRootIsDecorated(false);
    But_Assign = Named(new QPushButton(tr("&Zuordnen")), "But_Assign");
    // Without auto-default the button does not take Enter when it has focus, so Enter stays with
    // the dialog's default button.
    But_Assign->setAutoDefault(false);
    But_Assign->setEnabled(false);
    layout->addWidget(Lsv_Devices);
    layout->addWidget(But_Assign, 0, Qt::AlignRight);
#ifdef Q_OS_WIN
    // COMn is the device itself; there is nothing to assign.
    Lsv_Devices->hide();
    But_Assign->hide();
#endif
    return frame;
}

void Frm_Optionen::FillDeviceList() {
    Lsv_Devices->clear();
    for (const platform::SerialDevice& device : devices_.list()) {
        Lsv_Devices->addTopLevelItem(
            new QTreeWidgetItem({device.path, device.description, device.serialNumber}));
    }
    // Stable names are long: as wide as the rows ask, within reason.
    QHeaderView* header = Lsv_Devices->header();
    // The header's length after the contents fit, plus both frame edges and the vertical scroll
    // bar, is the width the rows need; 300 + 2 + 15 = 317 is raised to 420, and 900 is cut to 760.
    header->resizeSections(QHeaderView::ResizeToContents);
    const int rowsWidth = header->length() + 2 * Lsv_Devices->frameWidth() +
                          Lsv_Devices->verticalScrollBar()->sizeHint().width();
    Lsv_Devices->setMinimumWidth(std::clamp(rowsWidth, kMinimumListWidth, kMaximumListWidth));
}

void Frm_Optionen::Load() {
    // Opt_Com holds COMn at index n - 1.
    Opt_Com[state::StoredComPort(services_.link.ComPort()) - 1]->setChecked(true);

    const int language = services_.state.Language;
    // A language number outside 1 to 4 leaves every language option unchecked; SelectedLanguage
    // then returns nothing and OK keeps the current language.
    for (const auto& [number, option] : LanguageOptions()) {
        if (number == language) option->setChecked(true);
    }
    // These texts are taken now and not at OK, because OK may switch the language before the
    // port-changed message is shown.
    portTestTexts_ = CurrentPortTestTexts();
    const state::MessageTable texts = OptionsMessages();
    // Only the two port messages are replaced in the shared table, so the no-port message that
    // ProbePort shows uses these texts too.
    services_.state.Messages.MsgNoPort = texts.MsgNoPort;
    services_.state.Messages.MsgPortErrorTitle = texts.MsgPortErrorTitle;

#ifndef Q_OS_WIN
    // Filled only where the list is visible; on Windows it stays hidden and empty.
    FillDeviceList();
#endif
    ShowChosenDevice();
    // The dialog opens offset from the main window's stored place, in twips.
    gui::MoveToTwips(*this, services_.state.WindowX + state::kSecondaryWindowOffset,
                     services_.state.WindowY + state::kSecondaryWindowOffset);
}

int Frm_Optionen::SelectedComPort() const {
    for (int number = state::kFirstComPort; number <= state::kLastComPort; ++number) {
        if (Opt_Com[number - 1]->isChecked()) return number;
    }
    // Reached only when no port option is checked; the dialog then works with COM1.
    return state::kFirstComPort;
}

std::array<std::pair<int, QRadioButton*>, 4> Frm_Optionen::LanguageOptions() const {
    return {{{1, Opt_Deutsch}, {2, Opt_English}, {3, Opt_Francais}, {4, Opt_Italiano}}};
}

std::optional<int> Frm_Optionen::SelectedLanguage() const {
    for (const auto& [number, option] : LanguageOptions()) {
        if (option->isChecked()) return number;
    }
    return std::nullopt;
}

QString Frm_Optionen::DeviceFor(int comPort) const {
    // An assignment pending in this dialog takes precedence over the stored mapping, so the label
    // shows what OK would write.
    return assignments_.value(comPort, platform::PortDevice(comPort, services_.settings));
}

void Frm_Optionen::ShowChosenDevice() {
    const int comPort = SelectedComPort();
    Lbl_Device->setText(platform::PortName(comPort) + QStringLiteral(" → ") + DeviceFor(comPort));
}

void Frm_Optionen::Opt_Com_Click(bool checked) {
    // Switching ports toggles two buttons; only the newly checked one refreshes the label.
    if (checked) ShowChosenDevice();
}

void Frm_Optionen::Lsv_Devices_SelectionChange() {
    But_Assign->setEnabled(!Lsv_Devices->selectedItems().isEmpty());
}

void Frm_Optionen::But_Assign_Click() {
    const QList<QTreeWidgetItem*> selected = Lsv_Devices->selectedItems();
    if (selected.isEmpty()) return;
    // The first column of the first selected row (the device path) goes to the checked port; a
    // second assignment to the same port replaces the first.
    assignments_.insert(SelectedComPort(), selected.front()->text(0));
    ShowChosenDevice();
}

void Frm_Optionen::But_OK_Click() {
    // When no port opens, the dialog stays open with the operator's choices intact.
    if (ApplyAndTestPort()) accept();
}

void Frm_Optionen::But_Firmware_Click() {
    // The signal follows the OK steps whether or not they succeeded.
    But_OK_Click();
    emit SerialNumberWindowRequested();
}

bool Frm_Optionen::ApplyAndTestPort() {
    link::Link& link = services_.link;
    state::AppState& app = services_.state;
    platform::SettingsStore& settings = services_.settings;

    // The port belongs to the transaction under way: change nothing, not even the language.
    if (link.Busy()) return false;
    // The port is closed before the new number is set, so the link never holds an open port under
    // a different number.
    link.ClosePort();
    const int chosen = SelectedComPort();
    link.SetComPort(chosen);
    // The language is applied before the port test so that the no-port message uses it; it stays
    // applied even if no port opens, but it is saved only on success.
    if (const std::optional<int> language = SelectedLanguage()) app.Language = *language;
    mainWindow_.UseLanguage(app.Language);
    app.Messages = OptionsMessages();

    // The assignments are written before the attempts, and chosenDevice is read after them, so the
    // message names the newly assigned device.
    const QList<PreviousMapping> previous = ApplyAssignments();
    const QString chosenDevice = platform::PortDevice(chosen, settings);
    // Each failed open advances the link's number, and 15 wraps to 1. If the chosen number is 14
    // and only COM1 opens, the attempts go 14, 15, 1, and the operator is told of the change to 1.
    for (int attempt = state::kFirstComPort; attempt <= state::kLastComPort; ++attempt) {
        if (link.OpenPort9600() != link::Outcome::Succeeded) continue;
        if (link.ComPort() != chosen) {
            const QString text = PortChangedText(portTestTexts_, chosen, link.ComPort());
            services_.ui.MessageBox(WithPortCauses(text, portTestTexts_.causes, chosenDevice,
                                                   devices_.CausesFor(chosenDevice)),
                                    portTestTexts_.title, platform::Buttons::Ok,
                                    platform::Icon::Error);
        }
        // The number saved is the one that opened, which can differ from the chosen one.
        settings.Write(state::kOptionsSection, state::kKeyComPort, link.ComPort());
        settings.Write(state::kOptionsSection, state::kKeyLanguage, app.Language);
        settings.Sync();
        return true;
    }
    // After fifteen failures the link's number is back at the chosen one, and the settings' port
    // mappings return to how they were before OK.
    UndoAssignments(previous);
    services_.ui.MessageBox(WithPortCauses(app.Messages.MsgNoPort, CurrentPortCauseTexts(),
                                           chosenDevice, devices_.CausesFor(chosenDevice)),
                            app.Messages.MsgPortErrorTitle, platform::Buttons::Ok,
                            platform::Icon::Error);
    return false;
}

QList<Frm_Optionen::PreviousMapping> Frm_Optionen::ApplyAssignments() {
    QList<PreviousMapping> previous;
    platform::SettingsStore& settings = services_.settings;
    for (auto it = assignments_.cbegin(); it != assignments_.cend(); ++it) {
        const QString key = platform::PortName(it.key());
        // Whether the key existed is recorded, so that undo can remove a new key rather than leave
        // it empty.
        previous.append({key, settings.Contains(platform::kPortsSection, key)
                                  ? std::optional(settings.Read(platform::kPortsSection, key))
                                  : std::nullopt});
        settings.Write(platform::kPortsSection, key, it.value());
    }
    return previous;
}

// Each recorded key gets its earlier value back, or is removed if it had none.
void Frm_Optionen::UndoAssignments(const QList<PreviousMapping>& previous) {
    platform::SettingsStore& settings = services_.settings;
    for (const PreviousMapping& mapping : previous) {
        if (mapping.value) {
            settings.Write(platform::kPortsSection, mapping.key, *mapping.value);
        } else {
            settings.Remove(platform::kPortsSection, mapping.key);
        }
    }
}

}  // namespace brantor::shell
