// Start-up and shut-down of the panel: what it restores and reads when it opens, how its lists
// follow the window's size, and what it keeps when it closes.

#include <QMenuBar>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>

#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/settings_word.h"

namespace brantor::panel {

void Frm_VELTRA::Load() {
    {
        // Setting the switches from instrument data must not write them back.
        const QScopedValueRollback loading(state_.Loading, true);
        const platform::BusyPointer busy = ShowBusy();

        cycle_->Reset();

        ShowDemoFrame();
        if (services_.link.DemoMode()) session_.StartDemo();

        presets_->Restore(services_.settings);
        SetUpLists();

        session_.ResetMeasurement();

        switches_->ShowDateControls(services_.link.Variant9600());
        session_.ReadInstrumentSettings();
        if (!services_.link.Variant9600())
            switches_->ShowDateOrder(DateOrderOf(state_.SettingsWord));
        PlaceWindow();
        connection_->ShowIdentity(session_.Identity());
    }
    // Rows of no profile that an earlier run listed and never saved, into the empty lists.
    journal_.Compact();
    session_.OfferUnsavedRows();
}

// Demo mode shows the simulation frame instead of the instrument-only switches.
void Frm_VELTRA::ShowDemoFrame() {
    const bool demo = services_.link.DemoMode();
    demo_->Show(demo);
    if (!demo) return;
    switches_->EnterDemoMode();
    presets_->EnterDemoMode();
}

// Both lists empty, their columns as wide as fractions of the list's width now; no profile is
// open.
void Frm_VELTRA::SetUpLists() {
    session_.Comments().Clear();
    session_.Measurements().Clear();
    testObject_->SetUpLists();
    state_.ProfileBase.clear();
    SetProfileOpen(false);
    SetDataChanged(false);
}

void Frm_VELTRA::PlaceWindow() {
    // Sized first: what stays on the screen is the whole window.
    ResizeToDesign();
    gui::MoveToTwips(*this, services_.state.WindowX + state::kSecondaryWindowOffset,
                     services_.state.WindowY + state::kSecondaryWindowOffset);
}

void Frm_VELTRA::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    const int statusHeight = statusBar_->sizeHint().height();
    statusBar_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    client_->setGeometry(0, menuBar_->height(), width(),
                         height() - menuBar_->height() - statusHeight);

    const ListSizes resized = ResizedLists(OuterSizeTwips(), listSizes_);
    if (resized == listSizes_) return;
    listSizes_ = resized;
    testObject_->ResizeLists(listSizes_);
}

void Frm_VELTRA::done(int result) {
    // A close during a measurement asks it to stop and takes effect when it has ended: the
    // shut-down never switches demo mode under a running cycle.
    if (session_.Busy()) {
        session_.RequestClose();
        closeRequested_ = true;
        return;
    }
    // Before anything of the shut-down: lists the operator asked to save and that could not be
    // saved keep the panel open.
    closeRequested_ = false;
    if (!ConfirmSaveChanges()) return;
    Unload();
    QDialog::done(result);
}

void Frm_VELTRA::CloseIfRequested() {
    // After the operation's own steps have returned, not from inside them.
    if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

void Frm_VELTRA::mnu_beenden_Click() {
    close();
}

void Frm_VELTRA::Unload() {
    StorePresets();
    services_.link.SetDemoMode(false);
}

void Frm_VELTRA::StorePresets() {
    presets_->Store(services_.settings);
}

}  // namespace brantor::panel
