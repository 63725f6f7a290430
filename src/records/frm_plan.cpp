/*
 * A dialog that edits a list of point names, starting from the list handed in. Every edit button
 * acts on the single selected row, found by SelectedRow. Each selection change copies that row's
 * name into the name field and updates which buttons are enabled. Names typed for Add and Rename
 * pass through TypedName first. points_ changes only when OK is pressed, so a cancelled dialog
 * returns the list it was given.
 */
#include "records/frm_plan.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/dialog_buttons.h"
#include "gui/screen_metrics.h"
#include "gui/typing_limit.h"
#include "gui/window_texts.h"
#include "records/measurement_plan.h"
#include "records/measurement_row.h"

namespace brantor::records {
namespace {

using gui::Named;

// Twips.
constexpr QSize kWindowSize(4680, 3900);
// How far, in twips, the window is moved right and down from the stored main window position.
constexpr int kWindowOffset = 600;

// The texts of every row, from top to bottom.
QStringList Names(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
    return names;
}

}  // namespace

Frm_Plan::Frm_Plan(Services services, const QStringList& points, QWidget* owner)
    : QDialog(owner),
      Label1(Named(new QLabel(tr("&Name:"), this), "Label1")),
      Txt_Point(Named(new QLineEdit(this), "Txt_Point")),
      Label2(Named(new QLabel(tr("&Points:"), this), "Label2")),
      Lst_Points(Named(new QListWidget(this), "Lst_Points")),
      But_Add(Named(new QPushButton(tr("&Add"), this), "But_Add")),
      But_Rename(Named(new QPushButton(tr("&Rename"), this), "But_Rename")),
      But_Remove(Named(new QPushButton(tr("Re&move"), this), "But_Remove")),
      But_Up(Named(new QPushButton(tr("Move &up"), this), "But_Up")),
      But_Down(Named(new QPushButton(tr("Move &down"), this), "But_Down")),
      But_Ok(Named(new QPushButton(tr("&OK"), this), "But_Ok")),
      But_Cancel(Named(new QPushButton(tr("&Cancel"), this), "But_Cancel")),
      services_(services),
      points_(points) {
    setObjectName("Frm_Plan");
    setWindowTitle(tr("Measurement plan"));
    Label1->setBuddy(Txt_Point);
    Label2->setBuddy(Lst_Points);
    gui::LimitTyping(*Txt_Point, kPointLength);
    Lst_Points->setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing is selected yet, so at first only Add is enabled among the edit buttons.
    Lst_Points->addItems(points);
    Txt_Point->setFocus();

    auto* name = new QHBoxLayout;
    name->addWidget(Label1);
    name->addWidget(Txt_Point);
    auto* editButtons = new QVBoxLayout;
    // A focused auto-default button would become the default and take Enter, but Enter is meant to
    // take the plan.
    for (QPushButton* button : {But_Add, But_Rename, But_Remove, But_Up, But_Down}) {
        button->setAutoDefault(false);
        editButtons->addWidget(button);
    }
    editButtons->addStretch();
    auto* plan = new QGridLayout;
    plan->addLayout(name, 0, 0, 1, 2);
    plan->addWidget(Label2, 1, 0, 1, 2);
    plan->addWidget(Lst_Points, 2, 0);
    plan->addLayout(editButtons, 2, 1);
    QHBoxLayout* buttons = gui::ButtonRow(But_Ok, {But_Ok, But_Cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plan);
    layout->addLayout(buttons);
    ConnectHandlers();
    EnableButtons();

    gui::SizeAndPlaceInTwips(*this, kWindowSize, services.state.WindowX + kWindowOffset,
                             services.state.WindowY + kWindowOffset);
}

void Frm_Plan::ConnectHandlers() {
    // Keyboard moves change the current row, which is turned into a selection here so that the
    // buttons follow it.
    connect(Lst_Points, &QListWidget::currentRowChanged, this, &Frm_Plan::Lst_Points_CurrentChange);
    connect(Lst_Points, &QListWidget::itemSelectionChanged, this,
            &Frm_Plan::Lst_Points_SelectionChange);
    connect(But_Add, &QPushButton::clicked, this, &Frm_Plan::But_Add_Click);
    connect(But_Rename, &QPushButton::clicked, this, &Frm_Plan::But_Rename_Click);
    connect(But_Remove, &QPushButton::clicked, this, &Frm_Plan::But_Remove_Click);
    connect(But_Up, &QPushButton::clicked, this, &Frm_Plan::But_Up_Click);
    connect(But_Down, &QPushButton::clicked, this, &Frm_Plan::But_Down_Click);
    connect(But_Ok, &QPushButton::clicked, this, &Frm_Plan::But_Ok_Click);
    connect(But_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Plan::Lst_Points_CurrentChange(int row) {
    // The list marks a row current without selecting it when the keyboard enters it; the row the
    // operator sees marked is the one the buttons act on.
    if (row >= 0 && SelectedRow() < 0) Lst_Points->item(row)->setSelected(true);
}

void Frm_Plan::Lst_Points_SelectionChange() {
    const int row = SelectedRow();
    // When the selection is cleared, the field keeps the last text, so it can be added again.
    if (row >= 0) Txt_Point->setText(Lst_Points->item(row)->text());
    EnableButtons();
}

void Frm_Plan::But_Add_Click() {
    const std::optional<QString> name = TypedName();
    if (!name) return;
    // After the selected row, so that a plan is filled in the order it is typed.
    const int row = SelectedRow() >= 0 ? SelectedRow() + 1 : Lst_Points->count();
    Lst_Points->insertItem(row, *name);
    // Selecting the new row fires the selection handler, which copies the name back and updates
    // the buttons. ReturnToName then selects the text, so the next name typed replaces it.
    SelectRow(row);
    ReturnToName();
}

void Frm_Plan::But_Rename_Click() {
    const int row = SelectedRow();
    if (row < 0) return;
    const std::optional<QString> name = TypedName();
    if (!name) return;
    // The row and its selection stay the same, so the enabled buttons need no update.
    Lst_Points->item(row)->setText(*name);
    ReturnToName();
}

void Frm_Plan::But_Remove_Click() {
    const int row = SelectedRow();
    if (row < 0) return;
    // takeItem hands the item over without freeing it, so it is deleted here.
    delete Lst_Points->takeItem(row);
    // The row that took its place, so that several are removed one after another.
    if (Lst_Points->count() > 0) {
        // Example: with three rows and the last one (row 2) removed, two rows remain, and min(2,
        // 1) selects the new last row 1.
        SelectRow(std::min(row, Lst_Points->count() - 1));
    } else {
        Lst_Points->clearSelection();
        Txt_Point->clear();
    }
    // This is called directly so the buttons match the new count even if no selection signal
    // follows.
    EnableButtons();
}

void Frm_Plan::But_Up_Click() {
    MoveSelected(-1);
}

void Frm_Plan::But_Down_Click() {
    MoveSelected(1);
}

void Frm_Plan::But_Ok_Click() {
    // This is the only place points_ is replaced.
    points_ = Names(*Lst_Points);
    accept();
}

int Frm_Plan::SelectedRow() const {
    const QList<QListWidgetItem*> selected = Lst_Points->selectedItems();
    // The list allows a single selection only, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : Lst_Points->row(selected.first());
}

void Frm_Plan::SelectRow(int row) {
    // ClearAndSelect makes the row current and also the only selected one, which keeps SelectedRow
    // and the current row in step.
    Lst_Points->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void Frm_Plan::MoveSelected(int by) {
    const int row = SelectedRow();
    const int target = row + by;
    // Example: moving row 0 up gives target -1, so nothing happens. With three rows, row 2 cannot
    // move down.
    if (row < 0 || target < 0 || target >= Lst_Points->count()) return;
    // Example: with A, B, C and B moved down, take leaves A, C, and inserting at 2 gives A, C, B.
    Lst_Points->insertItem(target, Lst_Points->takeItem(row));
    SelectRow(target);
}

void Frm_Plan::EnableButtons() {
    const int row = SelectedRow();
    But_Rename->setEnabled(row >= 0);
    But_Remove->setEnabled(row >= 0);
    But_Up->setEnabled(row > 0);
    // Down needs a row below the selected one.
    But_Down->setEnabled(row >= 0 && row < Lst_Points->count() - 1);
}

std::optional<QString> Frm_Plan::TypedName() {
    const QString name = Txt_Point->text();
    // The name returned is the one PlanPointName gives for the text, not the raw text.
    if (IsPlanPointName(name)) return PlanPointName(name);
    services_.ui.MessageBox(
        tr("Enter a name of 1 to %1 characters for the point.").arg(kPointLength), windowTitle(),
        platform::Buttons::Ok, platform::Icon::Warning);
    ReturnToName();
    return std::nullopt;
}

void Frm_Plan::ReturnToName() {
    Txt_Point->setFocus();
    Txt_Point->selectAll();
}

}  // namespace brantor::records
