#include "shell/frm_haupt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "firmware/frm_flash.h"
#include "firmware/frm_serie_nr.h"
#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "platform/serial_port.h"
#include "shell/frm_optionen.h"
#include "shell/frm_version.h"
#include "shell/placement.h"
#include "state/startup_messages.h"
#include "state/stored_options.h"

namespace brantor::shell {
namespace {

// Where the profile dialogs start once a port is open. A drive letter means nothing outside
// Windows; the user's home folder takes its place there.
QString StartProfilePlace() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:");
#else
    return QDir::homePath();
#endif
}

QAction* NamedMenu(QMenuBar* bar, const char* name, const QString& caption = QString()) {
    // The name belongs to the menu's item in the bar, which carries its caption.
    QMenu* menu = bar->addMenu(caption);
    menu->menuAction()->setObjectName(name);
    return menu->menuAction();
}

}  // namespace

Frm_Haupt::Frm_Haupt(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setWindowTitle(QStringLiteral("BRANTOR Win"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/icon.png")));

    auto* area = new QWidget(this);
    Img_Haupt = new QLabel(area);
    Img_Haupt->setObjectName(QStringLiteral("Img_Haupt"));
    Img_Haupt->setPixmap(QPixmap(QStringLiteral(":/shell/background.png")));
    Img_Haupt->move(0, 0);
    Img_Haupt->resize(Img_Haupt->pixmap().size());
    setCentralWidget(area);

    CreateMenus();
    CreateStatusBar();
    // Nothing may swap the port or open a second window while the sequence asks the instrument;
    // Exit stays.
    connection_ = std::make_unique<ConnectionSequence>(
        services_, *this, QList<QAction*>{Mnu_Fernsteuerung, Mnu_DateiOptionen, Mnu_Version},
        [this] { OpenFirmwareWindow(); });
    ConnectHandlers();
}

void Frm_Haupt::ConnectHandlers() {
    connect(Mnu_DateiOptionen, &QAction::triggered, this, &Frm_Haupt::Mnu_DateiOptionen_Click);
    connect(Mnu_DateiBeenden, &QAction::triggered, this, &QWidget::close);
    connect(Mnu_Fernsteuerung, &QAction::triggered, this, &Frm_Haupt::Mnu_Fernsteuerung_Click);
    connect(Mnu_Version, &QAction::triggered, this, &Frm_Haupt::Mnu_Version_Click);
}

void Frm_Haupt::Mnu_Fernsteuerung_Click() {
    connection_->Run();
    if (exiting_) {
        services_.link.ClosePort();
        QCoreApplication::quit();
    }
}

void Frm_Haupt::Mnu_DateiOptionen_Click() {
    Frm_Optionen dialog(services_, *this, devices_);
    connect(&dialog, &Frm_Optionen::SerialNumberWindowRequested, this,
            &Frm_Haupt::OpenSerialNumberWindow);
    dialog.Load();
    dialog.exec();
    // The port may have changed, whether the dialog was confirmed or not.
    ShowConnection();
}

void Frm_Haupt::OpenSerialNumberWindow() {
    firmware::Frm_SerieNr window(services_, this);
    if (window.exec() == QDialog::Accepted) OpenFirmwareWindow();
}

void Frm_Haupt::OpenFirmwareWindow() {
    // The images lie beside the program's own file.
    firmware::Frm_Flash window(services_, firmware::ProgramFilePath(), this);
    window.exec();
}

void Frm_Haupt::Mnu_Version_Click() {
    Frm_Version window(services_, this);
    window.Load();
    window.exec();
}

void Frm_Haupt::CreateMenus() {
    QMenuBar* bar = menuBar();
    Mnu_Datei = NamedMenu(bar, "Mnu_Datei");
    Mnu_DateiOptionen = gui::NamedAction(Mnu_Datei->menu(), "Mnu_DateiOptionen", QString());
    Mnu_Datei->menu()->addSeparator();
    Mnu_DateiBeenden = gui::NamedAction(Mnu_Datei->menu(), "Mnu_DateiBeenden", QString());

    Mnu_Geraet = NamedMenu(bar, "Mnu_Geraet");
    Mnu_Fernsteuerung = gui::NamedAction(Mnu_Geraet->menu(), "Mnu_Fernsteuerung", QString());

    // The same in every language.
    Mnu_Help = NamedMenu(bar, "Mnu_Help", QStringLiteral("&?"));
    Mnu_Version = gui::NamedAction(Mnu_Help->menu(), "Mnu_Version", QString());
    SetMenuCaptions();
}

void Frm_Haupt::SetMenuCaptions() {
    Mnu_Datei->setText(tr("&Datei"));
    Mnu_DateiOptionen->setText(tr("Opti&onen"));
    Mnu_DateiBeenden->setText(tr("&Beenden"));
    Mnu_Geraet->setText(tr("&Gerät"));
    Mnu_Fernsteuerung->setText(tr("&Fernsteuerung"));
    Mnu_Version->setText(tr("Info zu BRANTOR Win"));
}

void Frm_Haupt::CreateStatusBar() {
    Lbl_Port = gui::Named(new QLabel, QStringLiteral("Lbl_Port"));
    Lbl_WayIn = gui::Named(new QLabel, QStringLiteral("Lbl_WayIn"));
    statusBar()->addWidget(Lbl_Port);
    statusBar()->addPermanentWidget(Lbl_WayIn);
    statusBar()->setSizeGripEnabled(false);
}

void Frm_Haupt::UseLanguage(int language) {
    services_.translations.Use(language);
    SetMenuCaptions();
    gui::YieldKeysToMenuTitles(*this);
    ShowConnection();
}

void Frm_Haupt::ShowConnection() {
    Lbl_Port->setText(platform::PortAndDevice(services_.link.ComPort(), services_.link.Device()));
    // The menu's own captions, without their access keys: the way reads as the menus do.
    Lbl_WayIn->setText(Mnu_Geraet->iconText() + QStringLiteral(" → ") +
                       Mnu_Fernsteuerung->iconText());
}

void Frm_Haupt::Load() {
    RestorePlacement(gui::MetricsOf(*screen()));

    platform::SettingsStore& settings = services_.settings;
    // Nothing talks to the instrument yet, so the link takes the number.
    services_.link.SetComPort(
        state::StoredComPort(settings.ReadInt(state::kOptionsSection, state::kKeyComPort)));
    const int language =
        settings.ReadInt(state::kOptionsSection, state::kKeyLanguage).value_or(state::kGerman);
    services_.state.Language = language;
    // The link's timers already wait disabled, Tim_Link at 500 ms.

    UseLanguage(language);
    services_.state.Messages = state::StartupMessages();
}

void Frm_Haupt::RestorePlacement(const gui::ScreenMetrics& metrics) {
    platform::SettingsStore& settings = services_.settings;
    const StoredPosition stored{
        settings.Read(kPositionSection, kKeyX), settings.Read(kPositionSection, kKeyY),
        settings.Read(kPositionSection, kKeyWidth), settings.Read(kPositionSection, kKeyHeight)};
    const RestoredPlacement restored = shell::RestorePlacement(stored, metrics.ScreenTwips());
    for (const PositionRewrite& rewrite : restored.rewrites) {
        settings.Write(kPositionSection, rewrite.key, rewrite.value);
    }

    const Placement& p = restored.placement;
    services_.state.WindowX = p.x;
    services_.state.WindowY = p.y;
    gui::SizeAndPlaceInTwips(*this, QSize(p.width, p.height), p.x, p.y);
}

void Frm_Haupt::ProbePort() {
    // Each failed open advances ComPort by one and 15 wraps to 1: every number once.
    bool opened = false;
    for (int attempt = state::kFirstComPort; attempt <= state::kLastComPort && !opened; ++attempt)
        opened = services_.link.OpenPort9600() == link::Outcome::Succeeded;
    ShowConnection();
    if (opened) {
        services_.state.ProfileDrive = StartProfilePlace();
        services_.state.ProfilePath = StartProfilePlace();
        services_.state.ProfileFileName.clear();
        return;
    }
    // Fifteen failures bring ComPort back to the stored number: its device is the one to explain.
    const QString device = platform::PortDevice(services_.link.ComPort(), services_.settings);
    services_.ui.MessageBox(
        WithPortCauses(services_.state.Messages.MsgNoPort, CurrentPortCauseTexts(), device,
                       devices_.CausesFor(device)),
        services_.state.Messages.MsgPortErrorTitle, platform::Buttons::Ok, platform::Icon::Error);
}

void Frm_Haupt::closeEvent(QCloseEvent* event) {
    if (!exiting_) {
        SaveOnExit();
        exiting_ = true;
    }
    if (connection_->Running()) {
        // The port stays with the transaction until it has ended (Mnu_Fernsteuerung_Click).
        connection_->Cancel();
        hide();
        event->ignore();
        return;
    }
    services_.link.ClosePort();
    event->accept();
}

void Frm_Haupt::SaveOnExit() {
    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());
    const QSize size =
        ExitSize(QSize(metrics.ToTwips(width()), metrics.ToTwips(height())), metrics.ScreenTwips());
    platform::SettingsStore& settings = services_.settings;
    settings.Write(kPositionSection, kKeyX, metrics.ToTwips(x()));
    settings.Write(kPositionSection, kKeyY, metrics.ToTwips(y()));
    settings.Write(kPositionSection, kKeyWidth, size.width());
    settings.Write(kPositionSection, kKeyHeight, size.height());
    settings.Write(state::kOptionsSection, state::kKeyComPort, services_.link.ComPort());
    settings.Write(state::kOptionsSection, state::kKeyLanguage, services_.state.Language);
    settings.Sync();
}

}  // namespace brantor::shell
