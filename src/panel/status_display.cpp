// The live status and the displays: the lamps follow the instrument's status word while a
// measurement runs, the displays show the records fetched.

#include <QDir>
#include <QLineEdit>

#include "panel/frm_veltra.h"
#include "panel/shapes.h"

namespace brantor::panel {

void Frm_VELTRA::ShowLamps(const StatusLamps& lamps) {
    Shp_uOhm->SetFillColor(lamps.Shp_uOhm);
    Shp_mOhm->SetFillColor(lamps.Shp_mOhm);
    Shp_Led1->SetFillColor(lamps.Shp_Led1);
    Shp_Led2->SetFillColor(lamps.Shp_Led2);
    Shp_Led3->SetFillColor(lamps.Shp_Led3);
    Shp_Iset->SetFillColor(lamps.Shp_Iset);
}

void Frm_VELTRA::ShowActivity(const QColor& colour) {
    Shp_Active->SetFillColor(colour);
}

void Frm_VELTRA::ShowPulseLampsOff() {
    for (Lamp* lamp : {Shp_Led1, Shp_Led2, Shp_Led3}) lamp->SetFillColor(kLampOff);
}

void Frm_VELTRA::ShowResistance(const QString& text) {
    Txt_Messwert->setText(text);
}

void Frm_VELTRA::ShowMeasuringCurrent(const QString& text) {
    Txt_Messstrom->setText(text);
}

void Frm_VELTRA::ShowClampCurrent(const QString& text) {
    Txt_Clampcurrent->setText(text);
}

void Frm_VELTRA::ShowDataChanged(bool changed) {
    setWindowModified(changed);
}

bool Frm_VELTRA::AskToRecover(int rows) {
    const platform::Button answer = services_.ui.MessageBox(
        ByLanguage("Es wurden %1 nicht gespeicherte Messungen gefunden. Wieder in die Liste "
                   "übernehmen? (Nein verwirft sie.)",
                   "%1 unsaved measurements were found. Put them back into the list? (No "
                   "discards them.)")
            .arg(rows),
        ByLanguage("Nicht gespeicherte Messungen", "Unsaved measurements"),
        platform::Buttons::YesNo, platform::Icon::None);
    return answer == platform::Button::Yes;
}

void Frm_VELTRA::TellConnectionLost() {
    services_.ui.MessageBox(
        ByLanguage("Die Verbindung zum Gerät ist getrennt. Eine laufende Dauermessung muss am "
                   "Gerät beendet werden.",
                   "The connection to the instrument is lost. A continuous measurement that is "
                   "running must be stopped at the instrument."),
        windowTitle(), platform::Buttons::Ok, platform::Icon::Warning);
}

void Frm_VELTRA::TellJournalNotKept() {
    if (journalNotKeptTold_) return;
    journalNotKeptTold_ = true;
    const QString path = QDir::toNativeSeparators(journal_.Path());
    services_.ui.MessageBox(
        ByLanguage("Die Messwerte können nicht in %1 gesichert werden. Speichern Sie das "
                   "Testobjekt, bevor Sie das Programm beenden.",
                   "The measurements cannot be kept in %1 for recovery. Save the test object "
                   "before you close the program.")
            .arg(path),
        windowTitle(), platform::Buttons::Ok, platform::Icon::Warning);
}

void Frm_VELTRA::TellRecordNotRead() {
    services_.ui.MessageBox(ByLanguage("Der Messwert konnte nicht gelesen werden.",
                                       "The measurement could not be read."),
                            windowTitle(), platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::panel
