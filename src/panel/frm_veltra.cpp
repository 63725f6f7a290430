// The panel's frame: its parts built and laid out, its menus, its start-up and shut-down, the
// locking of the operating controls while an instrument operation runs, the busy pointer and the
// messages the session asks it to show. The menus' entries are handled by a class for each group
// of entries, which the frame makes and connects to its menu items.

#include "panel/frm_veltra.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>

#include "gui/window_texts.h"
#include "link/link.h"
#include "panel/settings_word.h"
#include "panel/shapes.h"

namespace brantor::panel {
namespace {

using gui::Named;
using gui::NamedAction;

// The window's client area below the menu bar at design, in twips, and what the frame, caption
// and menu add to it: the list layout works with the window's outer size as designed.
constexpr int kClientWidth = 14100;
constexpr int kClientHeight = 8685;
constexpr int kFrameWidth = 14220 - kClientWidth;
constexpr int kFrameHeight = 9420 - kClientHeight;

}  // namespace

Frm_VELTRA::Frm_VELTRA(Services services, PanelState& state, QWidget* owner)
    : QDialog(owner),
      services_(services),
      state_(state),
      timers_(services.link.Timing(), [this](PanelTimer timer) { session_.OnTick(timer); }),
      journal_(services.files, services.clock,
               records::JournalPathBeside(services.settings.FileName())),
      profileMenu_(std::make_unique<ProfileMenu>(
          services, object_, [this] { StorePresets(); }, *this)),
      object_(services.files, records::RowKeeping{journal_, *profileMenu_, services.settings}),
      session_(state, services.link, services.settings, object_, *this, timers_),
      metrics_(gui::MetricsOf(*screen())),
      focus_(*this),
      menuBar_(new QMenuBar(this)),
      client_(new QWidget(this)),
      layout_(*client_, metrics_),
      statusBar_(new QStatusBar(this)) {
    setObjectName(QStringLiteral("Frm_VELTRA"));
    // "[*]" is where the platform shows that the lists hold unsaved changes.
    setWindowTitle(tr("BRANTOR Remote Control[*]"));
    // The panel was laid out for a small, narrow sans-serif face; Arial (or a face with its
    // metrics), slightly condensed, keeps the captions inside their controls.
    QFont small(QStringLiteral("Arial"), 8);
    small.setStretch(88);
    setFont(small);

    connection_ =
        std::make_unique<ConnectionStatusBar>(*statusBar_, services_.link, session_, nullptr);
    CreateMenus();
    CreateParts();
    SetTabOrder();
    // Once every caption is there: the menu titles' keys win over the captions'.
    gui::YieldKeysToMenuTitles(*this);

    // No button of the panel is a default button: Enter confirms a text box, opens a list's row
    // and presses the focused button only (keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    ConnectHandlers();

    ResizeToDesign();
}

void Frm_VELTRA::CreateParts() {
    // The operating column, the display column with the cycle and the demo frame, then the
    // test object's area; the columns' frames first, beneath their controls.
    layout_.Place(Named(new RoundedFrame(client_), "Shape2"), 60, 120, 4275, 8415);
    presets_ = std::make_unique<PresetControls>(layout_, session_, focus_, nullptr);
    switches_ = std::make_unique<SettingsSwitches>(layout_, session_, nullptr);
    layout_.Place(Named(new RoundedFrame(client_), "Shape1"), 4440, 120, 2595, 8415);
    displays_ = std::make_unique<Displays>(layout_, session_, nullptr);
    cycle_ = std::make_unique<CycleControls>(layout_, session_, focus_, nullptr);
    demo_ = std::make_unique<DemoInputs>(layout_, session_, focus_, nullptr);
    testObject_ = std::make_unique<TestObjectLists>(services_, object_, layout_, nullptr);
    plan_ = std::make_unique<PlanControls>(layout_, object_, nullptr);
}

void Frm_VELTRA::ResizeToDesign() {
    const int height = menuBar_->sizeHint().height() + metrics_.ToPixelsCovering(kClientHeight) +
                       statusBar_->sizeHint().height();
    resize(metrics_.ToPixelsCovering(kClientWidth), height);
}

QSize Frm_VELTRA::OuterSizeTwips() const {
    return {metrics_.ToTwips(width()) + kFrameWidth,
            metrics_.ToTwips(height() - menuBar_->height() - statusBar_->height()) + kFrameHeight};
}

void Frm_VELTRA::CreateMenus() {
    QMenu* file = menuBar_->addMenu(tr("&File"));
    Named(file->menuAction(), "Mnu_Datei");
    mnu_newbraker = NamedAction(file, "mnu_newbraker", tr("&New breaker/test object"));
    mnu_openbreaker = NamedAction(file, "mnu_openbreaker", tr("&Open breaker/test object"));
    file->addSeparator();
    // The same design caption as the Print button's, translated otherwise.
    mnu_Print = NamedAction(file, "mnu_Print", tr("&Print", "File menu"));
    Mnu_Save = NamedAction(file, "Mnu_Save", tr("&Save"));
    file->addSeparator();
    mnu_trend = NamedAction(file, "mnu_trend", tr("&Trend ..."));
    mnu_limits = NamedAction(file, "mnu_limits", tr("&Limits ..."));
    mnu_plan = NamedAction(file, "mnu_plan", tr("&Measurement plan ..."));
    file->addSeparator();
    mnu_beenden = NamedAction(file, "mnu_beenden", tr("E&xit"));
    mnu_newbraker->setShortcuts(QKeySequence::New);
    mnu_openbreaker->setShortcuts(QKeySequence::Open);
    mnu_Print->setShortcuts(QKeySequence::Print);
    Mnu_Save->setShortcuts(QKeySequence::Save);

    QMenu* instrument = menuBar_->addMenu(tr("&Instrument"));
    Named(instrument->menuAction(), "mnu_instrument");
    mnu_readeeprom = NamedAction(instrument, "mnu_readeeprom", tr("&Read instrument memory"));
    mnu_clear = NamedAction(instrument, "mnu_clear", tr("&Clear instrument memory"));
}

void Frm_VELTRA::ConnectHandlers() {
    QWidget& owner = *this;
    profileMenu_->Connect(*mnu_newbraker, *mnu_openbreaker, *Mnu_Save);
    protocolMenu_ =
        std::make_unique<ProtocolMenu>(services_, object_, *testObject_, state_.PrintJob, owner);
    protocolMenu_->Connect(*mnu_Print);
    trendMenu_ = std::make_unique<TrendMenu>(services_, object_, *testObject_, owner);
    trendMenu_->Connect(*mnu_trend, *mnu_limits);
    planMenu_ = std::make_unique<PlanMenu>(services_, object_, owner);
    planMenu_->Connect(*mnu_plan);
    memoryMenu_ = std::make_unique<MemoryMenu>(services_, session_, *testObject_, owner);
    memoryMenu_->Connect(*mnu_readeeprom, *mnu_clear);
    connect(mnu_beenden, &QAction::triggered, this, &Frm_VELTRA::mnu_beenden_Click);
    using records::TestObject;
    connect(&object_, &TestObject::ChangeMarked, this, &Frm_VELTRA::ShowDataChanged);
    connect(&object_, &TestObject::JournalNotKept, this, &Frm_VELTRA::TellJournalNotKept);
    connect(&session_, &PanelSession::OperationEnded, this, &Frm_VELTRA::CloseIfRequested);
}

// Tab follows the reading order: the operating column row by row (presets, clamp sensitivity,
// switches, Print), the display column (Start/Stop, the restart options and cycle, the demo
// inputs), then the plan's buttons beside the header, the comment list and the measurement list.
void Frm_VELTRA::SetTabOrder() {
    const QList<QWidget*> order = presets_->TabOrder() + switches_->TabOrder() +
                                  cycle_->TabOrder() + demo_->TabOrder() + plan_->TabOrder() +
                                  testObject_->TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Frm_VELTRA::keyPressEvent(QKeyEvent* event) {
    // The panel is closed through its menu or the window frame, not by Escape.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // Enter presses the focused button, as Space does; held down, it presses it once.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button != nullptr &&
        button->isEnabled()) {
        if (!event->isAutoRepeat()) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Application-wide, so that the pointer waits over every window the operator might try.
platform::BusyPointer Frm_VELTRA::ShowBusy() {
    return platform::BusyPointer(services_.ui);
}

// Start-up and shut-down: what the panel restores and reads when it opens, how its lists follow
// the window's size, and what it keeps when it closes.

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
    object_.OfferUnsavedRows();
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
    object_.Close();
    testObject_->SetUpLists();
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
    if (!profileMenu_->ConfirmSaveChanges()) return;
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

// Control locking: the operating controls are disabled while an instrument operation runs, so
// that the operator cannot start a second one meanwhile.

QList<QWidget*> Frm_VELTRA::OperatingControls() const {
    return cycle_->OperatingControls() + switches_->OperatingControls() +
           demo_->OperatingControls() + presets_->OperatingControls();
}

QList<QWidget*> Frm_VELTRA::InstrumentOnlyControls() const {
    return presets_->InstrumentOnlyControls() + switches_->InstrumentOnlyControls();
}

QList<QAction*> Frm_VELTRA::LockedMenuItems() const {
    return {mnu_newbraker, mnu_openbreaker, mnu_Print, Mnu_Save,
            mnu_plan,      mnu_readeeprom,  mnu_clear};
}

void Frm_VELTRA::LockControls() {
    for (QWidget* control : OperatingControls() + InstrumentOnlyControls())
        focus_.Enable(*control, false);
    for (QAction* item : LockedMenuItems()) item->setEnabled(false);
}

void Frm_VELTRA::UnlockControls() {
    // The operation unlocks when it ends; a press before that would only be refused.
    if (session_.Busy()) return;
    QList<QWidget*> enabled = OperatingControls();
    // Demo mode disabled these at start-up for good.
    if (!services_.link.DemoMode()) enabled += InstrumentOnlyControls();
    const bool wordKnown = state_.SettingsWordKnown;
    const QList<QWidget*> wordControls = switches_->SettingsWordControls();
    for (QWidget* control : enabled)
        focus_.Enable(*control, wordKnown || !wordControls.contains(control));
    const QString unread = tr("The instrument's settings have not been read yet.");
    for (QWidget* control : wordControls) control->setToolTip(wordKnown ? QString() : unread);
    for (QAction* item : LockedMenuItems()) item->setEnabled(true);
}

// What the session asks the operator, and tells.

void Frm_VELTRA::ShowDataChanged(bool changed) {
    setWindowModified(changed);
}

void Frm_VELTRA::TellConnectionLost() {
    services_.ui.MessageBox(
        tr("The connection to the instrument is lost. A continuous measurement that is running "
           "must be stopped at the instrument."),
        windowTitle(), platform::Buttons::Ok, platform::Icon::Warning);
}

void Frm_VELTRA::TellJournalNotKept() {
    if (journalNotKeptTold_) return;
    journalNotKeptTold_ = true;
    const QString path = QDir::toNativeSeparators(journal_.Path());
    services_.ui.MessageBox(
        tr("The measurements cannot be kept in %1 for recovery. Save the test object before you "
           "close the program.")
            .arg(path),
        windowTitle(), platform::Buttons::Ok, platform::Icon::Warning);
}

void Frm_VELTRA::TellSlotNotRead(int slot) {
    services_.ui.MessageBox(tr("Slot %1 could not be read; the readout was stopped.").arg(slot),
                            windowTitle(), platform::Buttons::Ok, platform::Icon::Error);
}

void Frm_VELTRA::TellSlotNotErased(int slot) {
    services_.ui.MessageBox(tr("Slot %1 could not be erased; the erase was stopped.").arg(slot),
                            windowTitle(), platform::Buttons::Ok, platform::Icon::Error);
}

void Frm_VELTRA::TellRecordNotRead() {
    services_.ui.MessageBox(tr("The measurement could not be read."), windowTitle(),
                            platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::panel
