/*
 * Builds the serial-number window that comes before a manual firmware update. The operator types
 * the last four digits; Enter in the box and OK both reach But_Ok_Click, which sets
 * ManualFirmwareUpdate and lets DecideBySerialNumber choose what follows. Only an accepted number
 * sets FirmwareCode to kManualUpdateCode and accepts the window; old hardware rejects it, a type
 * error empties the box for another try, and Nothing leaves the window as it is. Cancel rejects
 * the window without touching the state.
 */
#include "firmware/frm_serie_nr.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "firmware/firmware_choice.h"
#include "gui/screen_metrics.h"
#include "gui/window_texts.h"

namespace brantor::firmware {
namespace {

using gui::Named;

// Places and sizes in twips.
constexpr QSize kWindowSize(6960, 3180);
// Each rectangle is left, top, width and height in twips, converted to pixels in the constructor.
constexpr QRect kLblInfo(120, 120, 6735, 855);
constexpr QRect kLblWarnung(120, 1080, 6735, 1095);
constexpr QRect kLblSerNr(120, 2310, 3975, 255);
constexpr QRect kTxtSerNr(4200, 2280, 2655, 315);
constexpr QRect kButOk(3480, 2760, 1575, 315);
constexpr QRect kButBeenden(5280, 2760, 1575, 315);

// The window's texts are laid out for these sizes: a larger system font would cut them off.
constexpr int kPointSize = 8;
// The warning shows bold at 9.75 pt, above the 8 pt of the other texts.
constexpr double kWarningPointSize = 9.75;

// The labels wrap and start at the top left, so a long text fills its box downwards.
QLabel* WrappedLabel(QWidget* window, const char* name) {
    auto* label = Named(new QLabel(window), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

Frm_SerieNr::Frm_SerieNr(Services services, QWidget* owner)
    : QDialog(owner),
      Lbl_Info(WrappedLabel(this, "Lbl_Info")),
      Lbl_Warnung(WrappedLabel(this, "Lbl_Warnung")),
      Lbl_SerNr(WrappedLabel(this, "Lbl_SerNr")),
      Txt_SerNr(Named(new QLineEdit(this), "Txt_SerNr")),
      But_Ok(Named(new QPushButton(tr("&OK"), this), "But_Ok")),
      But_Beenden(Named(new QPushButton(this), "But_Beenden")),
      services_(services) {
    setObjectName("Frm_SerieNr");
    setFont(QFont(QStringLiteral("Arial"), kPointSize));
    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());
    Lbl_Info->setGeometry(metrics.ToPixels(kLblInfo));
    Lbl_Warnung->setGeometry(metrics.ToPixels(kLblWarnung));
    Lbl_SerNr->setGeometry(metrics.ToPixels(kLblSerNr));
    Txt_SerNr->setGeometry(metrics.ToPixels(kTxtSerNr));
    But_Ok->setGeometry(metrics.ToPixels(kButOk));
    But_Beenden->setGeometry(metrics.ToPixels(kButBeenden));

    QFont warningFont = font();
    warningFont.setPointSizeF(kWarningPointSize);
    warningFont.setBold(true);
    Lbl_Warnung->setFont(warningFont);

    // Enter acts only in the box, through returnPressed; a default button would act a second
    // time on the same key.
    But_Ok->setAutoDefault(false);
    But_Beenden->setAutoDefault(false);
    ConnectHandlers();
    Load();
}

void Frm_SerieNr::ConnectHandlers() {
    connect(Txt_SerNr, &QLineEdit::returnPressed, this, &Frm_SerieNr::Txt_SerNr_ReturnPressed);
    connect(But_Ok, &QPushButton::clicked, this, &Frm_SerieNr::But_Ok_Click);
    connect(But_Beenden, &QPushButton::clicked, this, &Frm_SerieNr::But_Beenden_Click);
}

void Frm_SerieNr::Load() {
    const state::AppState& app = services_.state;
    // The design texts are German; a language without a translation keeps them.
    setWindowTitle(tr("Serienummer nötig"));
    Lbl_Info->setText(
        tr("Achtung, diese Programmfunktion dient zum Überschreiben einer Firmware, im Falle "
           "einer Fehlfunktion. Deshalb wird keine Statusabfrage über den Betriebszustand, "
           "Hardwarestatus oder ähnliches ausgeführt. Um die richtige Hardwarekonfiguration "
           "trotzdem zu ermitteln ist eine manuelle Eingabe der Seriennummer notwendig."));
    Lbl_Warnung->setText(
        tr("WICHTIG: Wenn Sie sich nicht vollkommen sicher sind, welches die korrekte "
           "Serienummer ist, kontaktieren Sie bitte Tarnwell. Eine falsche Serienummer kann zu "
           "Fehlfunktionen und/oder Schäden am Gerät führen!"));
    Lbl_SerNr->setText(tr("Serienummer (Nur die letzten 4 Stellen. z.B.: 0085):"));
    But_Beenden->setText(tr("&Abbrechen"));
    // The box starts empty and focused, so typing goes straight into it.
    Txt_SerNr->clear();
    Txt_SerNr->setFocus();
    // The window opens at kSecondaryWindowOffset from the main window's saved position.
    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + state::kSecondaryWindowOffset,
                             app.WindowY + state::kSecondaryWindowOffset);
}

void Frm_SerieNr::Txt_SerNr_ReturnPressed() {
    // Enter in the box has exactly the effect of OK.
    But_Ok_Click();
}

void Frm_SerieNr::But_Beenden_Click() {
    reject();
}

void Frm_SerieNr::But_Ok_Click() {
    state::AppState& app = services_.state;
    // True whatever the number decides; the connection sequence sets it back once an
    // instrument answers.
    app.ManualFirmwareUpdate = true;
    switch (DecideBySerialNumber(Txt_SerNr->text())) {
        case SerialNumberDecision::OldHardware:
            // Old hardware closes the window through reject, leaving FirmwareCode as it was.
            services_.ui.MessageBox(tr("This hardware is too old to be updated manually."),
                                    tr("Old hardware"), platform::Buttons::Ok,
                                    platform::Icon::Error);
            reject();
            break;
        case SerialNumberDecision::InputError:
            services_.ui.MessageBox(tr("Type error. Please make sure you enter the 4 last digits "
                                       "of the serial number only."),
                                    tr("Type error"), platform::Buttons::Ok, platform::Icon::Error);
            // After a type error the box is emptied and focused again and the window stays open
            // for another entry.
            Txt_SerNr->clear();
            Txt_SerNr->setFocus();
            break;
        case SerialNumberDecision::Update:
            // Only an accepted number changes FirmwareCode, and only then is the window accepted.
            app.FirmwareCode = kManualUpdateCode;
            accept();
            break;
        case SerialNumberDecision::Nothing:
            // Nothing leaves the window open with the typed text still in the box.
            break;
    }
}

}  // namespace brantor::firmware
