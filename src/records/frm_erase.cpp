/*
 * A progress dialog that runs a handed-in erase once it is on screen. A single-shot timer fires
 * shortly after construction and runs the whole erase inside its handler. After each slot the
 * erase calls back: the callback moves the bar, shows the slot number with a "%" sign, and returns
 * false once a cancel was asked. While the erase runs, reject only sets that flag, so the dialog
 * accepts when the erase returns and Result holds its outcome.
 */
#include "records/frm_erase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

#include "gui/screen_metrics.h"
#include "gui/window_texts.h"

namespace brantor::records {
namespace {

using namespace std::chrono_literals;
using gui::Named;

// Twips.
constexpr QSize kWindowSize(4635, 2055);
constexpr int kWindowOffset = 600;
// The window is shown before the erase starts.
constexpr auto kStartDelay = 10ms;

}  // namespace

Frm_Erase::Frm_Erase(const state::AppState& app, Erase erase, QWidget* owner)
    : QDialog(owner),
      Label1(Named(
          new QLabel(tr("Measurement data is being erased... Do not disconnect the datacable!"),
                     this),
          "Label1")),
      Label2(Named(new QLabel(QStringLiteral("0%"), this), "Label2")),
      Pgb_Erase(Named(new QProgressBar(this), "Pgb_Erase")),
      But_Cancel(Named(new QPushButton(tr("&Cancel"), this), "But_Cancel")),
      Timer1(Named(new QTimer(this), "Timer1")),
      erase_(std::move(erase)) {
    setObjectName("Frm_Erase");
    setWindowTitle(tr("Erase measurements ..."));
    Label1->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    // The bar spans kMemorySlots, so the slot passed to SlotErased becomes the bar's value as it
    // is.
    Pgb_Erase->setRange(0, kMemorySlots);
    Pgb_Erase->setValue(0);
    Pgb_Erase->setTextVisible(false);
    // Not auto-default, so Enter does not press Cancel.
    But_Cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(But_Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Pgb_Erase);
    layout->addLayout(buttons);

    Timer1->setSingleShot(true);
    Timer1->setInterval(kStartDelay);
    ConnectHandlers();

    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
    // The first timeout is delivered by the event loop once exec runs, which is after the window
    // is shown.
    Timer1->start();
}

void Frm_Erase::ConnectHandlers() {
    connect(But_Cancel, &QPushButton::clicked, this, &Frm_Erase::But_Cancel_Click);
    connect(Timer1, &QTimer::timeout, this, &Frm_Erase::Timer1_Timer);
}

void Frm_Erase::But_Cancel_Click() {
    EraseCancelled = true;
}

void Frm_Erase::Timer1_Timer() {
    {
        // The rollback sets erasing_ back to false when this block is left, even by an exception,
        // and reject reads it.
        const QScopedValueRollback erasing(erasing_, true);
        result_ = erase_([this](int slot) { return SlotErased(slot); });
    }
    // The dialog accepts whether the erase finished, was cancelled or could not start; callers
    // tell these apart through Result.
    accept();
}

bool Frm_Erase::SlotErased(int slot) {
    Pgb_Erase->setValue(slot);
    Label2->setText(QStringLiteral("%1%").arg(slot));
    // A cancel takes effect at the next callback, that is after the slot just erased.
    return !EraseCancelled;
}

void Frm_Erase::reject() {
    // During the erase it stops after the slot being erased, as a cancel does, and the window
    // closes at its end; before it, it does not start.
    if (erasing_) {
        EraseCancelled = true;
        return;
    }
    // Stopping the timer means an Escape before the first tick never starts the erase at all.
    Timer1->stop();
    QDialog::reject();
}

}  // namespace brantor::records
