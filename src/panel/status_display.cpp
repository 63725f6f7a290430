// The live status and the displays: the lamps follow the instrument's status word while a
// measurement runs, the displays show the records fetched.

#include <QDir>

#include "panel/frm_veltra.h"

namespace brantor::panel {

// Qt draws the window's modified marker only where the window title holds the "[*]" placeholder;
// the flag alone changes nothing visible.
void Frm_VELTRA::ShowDataChanged(bool changed) {
    setWindowModified(changed);
}

// Only Yes returns true, and any other answer counts as discarding the rows.
bool Frm_VELTRA::AskToRecover(int rows) {
    const platform::Button answer = services_.ui.MessageBox(
        tr("%1 unsaved measurements were found. Put them back into the list? (No discards "
           "them.)")
            .arg(rows),
        tr("Unsaved measurements"), platform::Buttons::YesNo, platform::Icon::None);
    return answer == platform::Button::Yes;
}

void Frm_VELTRA::TellConnectionLost() {
    services_.ui.MessageBox(
        tr("The connection to the instrument is lost. A continuous measurement that is running "
           "must be stopped at the instrument."),
        windowTitle(), platform::Buttons::Ok, platform::Icon::Warning);
}

void Frm_VELTRA::TellJournalNotKept() {
    // After the first warning the flag stays set, so later failures to keep the journal return
    // here without asking the operator again.
    if (journalNotKeptTold_) return;
    journalNotKeptTold_ = true;
    // The path is shown with the operating system's separators, for example backslashes on
    // Windows.
    const QString path = QDir::toNativeSeparators(journal_.Path());
    services_.ui.MessageBox(
        tr("The measurements cannot be kept in %1 for recovery. Save the test object before you "
           "close the program.")
            .arg(path),
        windowTitle(), platform::Buttons::Ok, platform::Icon::Warning);
}

// Unlike the two warnings above, this message uses the error icon.
void Frm_VELTRA::TellRecordNotRead() {
    services_.ui.MessageBox(tr("The measurement could not be read."), windowTitle(),
                            platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::panel
