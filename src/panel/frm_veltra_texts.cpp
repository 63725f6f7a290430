// The panel's texts in German and English. Texts that are the same in both languages (unit
// signs, "Demo Mode", "none", "s", "[A]", "DMY", "MDY", "YMD", the tool tip of Label11) keep
// their design texts. The captions of the header fields are the protocol's.

#include <QAction>

#include "gui/window_texts.h"
#include "panel/frm_veltra.h"
#include "print/protocol.h"
#include "state/app_state.h"

namespace brantor::panel {
namespace {

// Each entry gives a control's object name, the property to set, and its German and English text.
// The "[*]" in the window title is the Qt placeholder that shows the unsaved mark while the window
// is flagged as modified.
constexpr gui::WindowText kTexts[] = {
    {"Frm_VELTRA", "windowTitle", "BRANTOR Fernsteuerung[*]", "BRANTOR Remote Control[*]"},
    {"But_print", "text", "&Drucken", "&Print"},
    {"But_Start", "text", "&Start/Stopp", "&Start/Stop"},
    {"But_Clampsens", "text", "CT Empf. setzen", "Set CT sens."},
    {"But_Clampsens", "toolTip",
     "Das Gerät auf die, im Fenster links gewählte, CT Empfindlichkeit einstellen",
     "Set the instrument to the CT sensitivity indicated left of the button"},
    {"Chk_12h", "text", "Uhr: 12h Format", "Time: 12h format"},
    {"Chk_Clamp", "text", "Strommesszange CT ein", "Current clamp CT on"},
    {"Chk_Dauerbetrieb", "text", "Dauerbetrieb ein", "Continuous mode on"},
    {"Chk_Druck_erweitert", "text", "Alle Werte drucken", "Printout all values"},
    {"Chk_Piepser", "text", "Piepser ein", "Buzzer on"},
    {"Chk_Temp_Comp", "text", "Temperaturkompensation ein", "Temperature compensation on"},
    {"Chk_US", "text", "Datum: MM.DD.JJ Format", "Date: mm.dd.yy format"},
    {"Label1", "text", "Voreingestellte Werte[A]", "Preset   Values[A]"},
    {"Label2", "text", "CT Empfindlichkeit mV/A", "CT sensitivity mV/A"},
    {"Label11", "text", "Verschiedene Elemente:", "Miscellaneous items:"},
    {"Label14", "text", "Firmware Version:", "Firmware version:"},
    {"Label15", "text", "CT Messstrom:", "Measuring current CT:"},
    {"Label16", "text", "Aktueller Messstrom [A]", "Actual measuring current [A]"},
    {"Lbl_Iset", "text", "I<>Isoll", "I<>Iset"},
    {"Lbl_DemoMessstrom", "text", "Demo Messstrom (5 - 600A):", "Demo meas. current(5 - 600A):"},
    {"Lbl_DemoMesswiderstand", "text", "Demo Messwiderstand", "Demo meas. resistance"},
    {"Lbl_NoTestObject", "text",
     "Kein Testobjekt geöffnet: Messungen werden nicht in die Liste übernommen.",
     "No test object open: measurements are not listed."},
    {"Frm_DateFormat", "title", "Datum:", "Date:"},
    {"Frm_Automatic_Restart", "title", "Automatische Messung", "Automatic Measurement"},
    {"Opt_Single", "text", "Einzelmessung", "Single measurement"},
    {"Opt_Automatic", "text", "Automatisch starten", "Automatic start"},
    {"Label5", "text", "Neustart nach:", "Restart after:"},
    {"Lbl_Restart", "text", "Neustart in:", "Restart in:"},
    {"Mnu_Datei", "text", "&Datei", "&File"},
    {"mnu_newbraker", "text", "&Neues Testobjekt", "&New breaker/test object"},
    {"mnu_openbreaker", "text", "Ö&ffnen Testobjekt", "&Open breaker/test object"},
    {"mnu_Print", "text", "D&rucken / In Datei exportieren", "P&rint / Export into file"},
    {"Mnu_Save", "text", "&Speichern", "&Save"},
    {"mnu_trend", "text", "&Verlauf ...", "&Trend ..."},
    {"mnu_limits", "text", "&Grenzwerte ...", "&Limits ..."},
    {"mnu_beenden", "text", "&Beenden", "E&xit"},
    {"mnu_instrument", "text", "Gerät", "Instrument"},
    {"mnu_readeeprom", "text", "Messwertspeicher &auslesen", "&Readout instrument memory"},
    {"mnu_clear", "text", "Messwertspeicher &löschen", "&Clear instrument memory"},
};

// The same for each preset row; the control of row n is the base name followed by n (none for
// row 0), and %1 in a text stands for the row's number 1..6.
constexpr gui::WindowText kRowTexts[] = {
    {"But_Strom", "text", "Strom %1 einstellen", "Set current %1"},
    {"But_Strom", "toolTip",
     "Messstrom des Gerätes auf den, im Fenster links gewählten, Wert einstellen",
     "Set the instrument to the current indicated left of the button"},
    {"Chk_Strom", "text", "Messung starten", "Immediate start"},
    {"Chk_Strom", "toolTip",
     "Unmittelbar nach dem drücken des 'Strom %1 einstellen' Knopfes, eine Messung starten",
     "Starts the measurement immediately after pressing the 'Preset Current %1' button"},
    {"Txt_Strom", "toolTip", "Voreinstellung Messstrom in [A]", "Preset Measuring Current in [A]"},
};

}  // namespace

// Sets every text on the panel for the given language in three passes: the header captions from
// the protocol's table, the texts of each preset row, then the fixed table. A control named in
// more than one pass keeps the text of the later pass.
void Frm_VELTRA::ApplyTexts(int language) {
    // A language other than the two known ones changes nothing at all, so the panel keeps whatever
    // texts it showed before.
    if (language != state::kGerman && language != state::kEnglish) return;
    // The captions come from the protocol's own table, so the header fields on the panel carry the
    // same German or English caption as the printed protocol; each one sets only the "text"
    // property of the control it names.
    for (const print::HeaderCaption& caption : print::kHeaderCaptions)
        gui::SetWindowText(*this, QString::fromUtf8(caption.control), "text",
                           state::ByLanguage(language, QString::fromUtf8(caption.german),
                                             QString::fromUtf8(caption.english)));
    // For each row, the name and number are built from the row index. Row 0 gives "But_Strom" and
    // "Set current 1"; row 2 gives "But_Strom2" and "Set current 3".
    for (int row = 0; row < kPresetRows; ++row) {
        // Row 0's controls carry the bare base name, so its suffix is empty rather than "0".
        const QString suffix = row == 0 ? QString() : QString::number(row);
        for (const gui::WindowText& text : kRowTexts) {
            const QString chosen = state::ByLanguage(language, QString::fromUtf8(text.german),
                                                     QString::fromUtf8(text.english));
            // QString::arg is used only on texts that contain the %1 placeholder; tool tips
            // without it, such as the one for Txt_Strom, are set as they stand. Calling arg on
            // them would leave the text unchanged and only make Qt warn about a missing argument.
            gui::SetWindowText(
                *this, QString::fromUtf8(text.control) + suffix, text.property,
                chosen.contains(QStringLiteral("%1")) ? chosen.arg(row + 1) : chosen);
        }
    }
    // Last: its menu titles win their keys over the captions set above as well.
    gui::ApplyWindowTexts(*this, kTexts, language);
}

}  // namespace brantor::panel
