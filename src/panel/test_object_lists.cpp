/*
 * Builds the test object's header labels and its two lists on the panel area and sends operator
 * input to the test object. Both lists only view the object's comment and measurement models.
 * Clicks, double-clicks, Enter, F2, Delete and the measurement context menu all end in a call on
 * the TestObject, and it changes the rows the lists show. The object's Opened and Closed signals
 * refill the header labels or reset them to "none". SetUpLists takes each list's current width, so
 * it belongs after the lists have their size.
 */
#include "panel/test_object_lists.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTreeView>

#include <cmath>

#include "gui/window_texts.h"
#include "panel/panel_texts.h"
#include "panel/twips_layout.h"
#include "records/frm_comment_edit.h"
#include "records/frm_measurement_edit.h"
#include "records/list_columns.h"
#include "records/test_object.h"
#include "records/trend.h"

namespace brantor::panel {
namespace {

using gui::Named;

// The lists at design; the measurement list follows the window's size (ResizeLists).
constexpr QRect kCommentList{7140, 1020, 6915, 1275};
// Only the measurement list's top-left corner is fixed here; its design size comes from
// kDesignListSizes, and ResizeLists changes it later.
constexpr int kMeasurementsLeft = 7140;
constexpr int kMeasurementsTop = 2310;

// The lists allow single selection, so there is at most one selected row. With none, an invalid
// index is returned, and every caller checks isValid.
QModelIndex SelectedRow(const QTreeView& list) {
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

}  // namespace

// CreateControls must come first, because ConnectHandlers uses the list pointers, which stay null
// until then.
TestObjectLists::TestObjectLists(Services services, records::TestObject& object,
                                 const TwipsLayout& layout, QObject* parent)
    : QObject(parent), services_(services), object_(object), layout_(layout) {
    CreateControls();
    ConnectHandlers();
}

// The view is parented to the layout area and shows flat rows with full-row focus. Its headers
// take no clicks, and the last column does not stretch, so the widths set in SetUpLists hold.
QTreeView* TestObjectLists::NewList(const char* name, QAbstractItemModel& model) const {
    auto* list = Named(new QTreeView(&layout_.Area()), name);
    list->setModel(&model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(false);
    return list;
}

void TestObjectLists::CreateControls() {
    // Each header line: a caption and its value, "none" until a profile is open.
    const auto newHeader = [this](QLabel*& caption, const char* captionName, const QString& text,
                                  QLabel*& value, const char* valueName, int top, int valueWidth,
                                  int valueHeight) {
        // Every caption is 975 twips wide at left 7170, and every value starts at 8250, so the
        // values line up in one column.
        caption = layout_.NewLabel(captionName, text, 7170, top, 975, 195);
        value =
            layout_.NewLabel(valueName, PanelTexts::tr("none"), 8250, top, valueWidth, valueHeight);
    };
    newHeader(Lbl_HdObjectID_Lbl, "Lbl_HdObjectID_Lbl", PanelTexts::tr("Object Id:"),
              Lbl_HdObjectID_Wert, "Lbl_HdObjectID_Wert", 90, 5775, 195);
    newHeader(Lbl_HdObjectType_Lbl, "Lbl_HdObjectType_Lbl", PanelTexts::tr("Object Type:"),
              Lbl_HdObjectType_Wert, "Lbl_HdObjectType_Wert", 330, 5775, 195);
    newHeader(Lbl_HdOperator_Lbl, "Lbl_HdOperator_Lbl", PanelTexts::tr("Operator:"),
              Lbl_HdOperator_Wert, "Lbl_HdOperator_Wert", 570, 5775, 195);
    newHeader(Lbl_HdName_Lbl, "Lbl_HdName_Lbl", PanelTexts::tr("Name:"), Lbl_HdName_Wert,
              "Lbl_HdName_Wert", 810, 5760, 225);
    // Right of the values, which show "none" while the warning is visible.
    Lbl_NoTestObject = layout_.NewLabel("Lbl_NoTestObject", QString(), 9240, 90, 4815, 675);
    // At this point profileShown_ is still false, so the empty note shows the "no test object"
    // warning from the start.
    ShowNote(QString());

    Lsv_Comment = NewList("Lsv_Comment", object_.Comments());
    layout_.Place(Lsv_Comment, kCommentList.x(), kCommentList.y(), kCommentList.width(),
                  kCommentList.height());
    Lsv_Measurements = NewList("Lsv_Measurements", object_.Measurements());
    layout_.Place(Lsv_Measurements, kMeasurementsLeft, kMeasurementsTop, kDesignListSizes.width,
                  kDesignListSizes.measurementsHeight);
}

void TestObjectLists::ConnectHandlers() {
    // Key presses on both lists go through eventFilter. A change of the current row goes to
    // List_CurrentChanged together with that list's own selection model.
    for (QTreeView* list : {Lsv_Comment, Lsv_Measurements}) {
        list->installEventFilter(this);
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::currentChanged, this,
                [this, selection](const QModelIndex& current) {
                    List_CurrentChanged(*selection, current);
                });
    }
    // Mouse events of a scrolling view arrive at its viewport and not at the view itself, so the
    // click filter has to sit on the viewport.
    Lsv_Comment->viewport()->installEventFilter(this);
    connect(Lsv_Comment, &QAbstractItemView::doubleClicked, this,
            &TestObjectLists::Lsv_Comment_DblClick);
    connect(Lsv_Measurements, &QAbstractItemView::doubleClicked, this,
            &TestObjectLists::Lsv_Measurements_DblClick);
    // With CustomContextMenu, Qt emits the position in viewport coordinates, and
    // Lsv_Measurements_ContextMenu maps it to the screen from there.
    Lsv_Measurements->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Lsv_Measurements, &QWidget::customContextMenuRequested, this,
            &TestObjectLists::Lsv_Measurements_ContextMenu);
    connect(&object_, &records::TestObject::Opened, this, &TestObjectLists::ShowHeader);
    connect(&object_, &records::TestObject::Closed, this, &TestObjectLists::ShowNoProfile);
}

// Each column gets its list's width divided by the column's divisor. Example: a list 6915 twips
// wide and a divisor of 5 gives a column of 1383 twips, which is then turned back into pixels.
void TestObjectLists::SetUpLists() {
    const gui::ScreenMetrics& metrics = layout_.Metrics();
    for (const auto& [list, columns] : {std::pair{Lsv_Measurements, records::MeasurementColumns()},
                                        std::pair{Lsv_Comment, records::CommentColumns()}}) {
        const double width = metrics.ToTwips(list->width());
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            list->setColumnWidth(
                i, metrics.ToPixels(static_cast<int>(
                       std::lround(width / columns[static_cast<std::size_t>(i)].widthDivisor))));
        }
    }
}

void TestObjectLists::ResizeLists(const ListSizes& sizes) {
    const gui::ScreenMetrics& metrics = layout_.Metrics();
    // The comment list keeps its height; only its width follows the window.
    Lsv_Comment->resize(metrics.ToPixels(sizes.width), Lsv_Comment->height());
    Lsv_Measurements->resize(metrics.ToPixels(sizes.width),
                             metrics.ToPixels(sizes.measurementsHeight));
}

void TestObjectLists::ShowHeader() {
    const records::ProfileHeader header = object_.Header();
    Lbl_HdObjectID_Wert->setText(header.objectId);
    Lbl_HdObjectType_Wert->setText(header.objectType);
    Lbl_HdOperator_Wert->setText(header.operatorName);
    // The Name value shows the path of the header file, not a name taken from the header.
    Lbl_HdName_Wert->setText(QDir::toNativeSeparators(object_.FilePath(records::kHeaderExtension)));
    // The flag must be set before ShowNote, which hides the warning only while a profile is shown.
    profileShown_ = true;
    ShowNote(QString());
}

void TestObjectLists::ShowNoProfile() {
    for (QLabel* label :
         {Lbl_HdObjectID_Wert, Lbl_HdObjectType_Wert, Lbl_HdOperator_Wert, Lbl_HdName_Wert})
        label->setText(PanelTexts::tr("none"));
    profileShown_ = false;
    ShowNote(QString());
}

// An empty note shows the warning, and only while no profile is shown. Any other text is always
// shown.
void TestObjectLists::ShowNote(const QString& note) {
    const bool noted = !note.isEmpty();
    Lbl_NoTestObject->setText(
        noted ? note : PanelTexts::tr("No test object open: measurements are not listed."));
    // The warning in dark red; a note, which tells of no fault, in the panel's own colour.
    QPalette palette = layout_.Area().palette();
    // The palette is copied from the area on every call, so a note shown after the warning does
    // not keep its dark red.
    if (!noted) palette.setColor(QPalette::WindowText, Qt::darkRed);
    Lbl_NoTestObject->setPalette(palette);
    Lbl_NoTestObject->setVisible(noted || !profileShown_);
}

// The values are read from the labels, so a print gets exactly what the panel shows, including
// "none".
std::array<print::HeaderField, 4> TestObjectLists::Header() const {
    return {{{Lbl_HdObjectID_Lbl->text(), Lbl_HdObjectID_Wert->text()},
             {Lbl_HdObjectType_Lbl->text(), Lbl_HdObjectType_Wert->text()},
             {Lbl_HdOperator_Lbl->text(), Lbl_HdOperator_Wert->text()},
             {Lbl_HdName_Lbl->text(), Lbl_HdName_Wert->text()}}};
}

QList<QWidget*> TestObjectLists::TabOrder() const {
    return {Lsv_Comment, Lsv_Measurements};
}

bool TestObjectLists::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the view go on with the release as well; this handler only adds to it.
    if (watched == Lsv_Comment->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Lsv_Comment_Click();
        return false;
    }
    // Only the keys List_KeyDown claims are consumed; every other key reaches the view as usual.
    if ((watched == Lsv_Comment || watched == Lsv_Measurements) &&
        event->type() == QEvent::KeyPress)
        return List_KeyDown(*static_cast<QTreeView*>(watched),
                            static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}

void TestObjectLists::Lsv_Comment_Click() {
    // The new-line row clicked becomes an ordinary comment line with a new one after it.
    const QModelIndex row = SelectedRow(*Lsv_Comment);
    // Without a selected row, nothing is converted, but the object is still marked changed.
    if (row.isValid()) object_.TakeNewLineRow(row.row());
    object_.MarkChanged();
}

void TestObjectLists::Lsv_Comment_DblClick(const QModelIndex& row) {
    EditCommentLine(row);
}

void TestObjectLists::Lsv_Measurements_DblClick(const QModelIndex& row) {
    EditMeasurement(row);
}

// Enter and F2 edit the selected row as a double-click does; Delete deletes it.
bool TestObjectLists::List_KeyDown(QTreeView& list, int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2: {
            const QModelIndex row = SelectedRow(list);
            // Even with no row selected the key is consumed, so the view does not act on it.
            if (!row.isValid()) return true;
            if (&list == Lsv_Comment)
                EditCommentLine(row);
            else
                EditMeasurement(row);
            return true;
        }
        case Qt::Key_Delete:
            DeleteSelectedRow(list);
            return true;
        default:
            return false;
    }
}

void TestObjectLists::Lsv_Measurements_ContextMenu(const QPoint& at) {
    // A right-click below the last row or on empty space opens no menu.
    const QModelIndex row = Lsv_Measurements->indexAt(at);
    if (!row.isValid()) return;
    QMenu menu;
    // A persistent index follows its row if rows are inserted or removed while the menu is open.
    const QPersistentModelIndex chosen(row);
    QAction* setBaseline = menu.addAction(PanelTexts::tr("Set as baseline"), this,
                                          [this, chosen] { Mnu_SetBaseline_Click(chosen); });
    setBaseline->setObjectName(QStringLiteral("mnu_setbaseline"));
    // A row whose point is not named belongs to no point, so it is nobody's baseline.
    setBaseline->setEnabled(!records::IsUnnamedPoint(object_.Measurements().Row(row.row()).point));
    // exec blocks until the operator picks an entry or dismisses the menu.
    menu.exec(Lsv_Measurements->viewport()->mapToGlobal(at));
}

void TestObjectLists::Mnu_SetBaseline_Click(const QPersistentModelIndex& row) {
    // The row is invalid if it was removed meanwhile. Otherwise its current number, which may
    // differ from the number when the menu opened, is emitted.
    if (row.isValid()) emit BaselineChosen(row.row());
}

void TestObjectLists::List_CurrentChanged(QItemSelectionModel& selection,
                                          const QModelIndex& current) {
    // A click or arrow key that already selects leaves the selection alone. Only a current row
    // without any selection gets selected.
    if (current.isValid() && !selection.hasSelection())
        selection.select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TestObjectLists::EditCommentLine(const QPersistentModelIndex& row) {
    // The comment is read before the modal dialog. Because the models can change while the dialog
    // runs, the row is checked again afterwards.
    records::Frm_CommentEdit dialog(services_.state, object_.Comments().Comment(row.row()),
                                    Lsv_Comment->window());
    if (dialog.exec() == QDialog::Accepted && row.isValid())
        object_.SetComment(row.row(), dialog.Comment());
    // TakeNewLineRow is called whether or not the dialog was accepted, as long as the row still
    // exists.
    if (row.isValid()) object_.TakeNewLineRow(row.row());
}

void TestObjectLists::EditMeasurement(const QPersistentModelIndex& row) {
    const records::MeasurementRow& listed = object_.Measurements().Row(row.row());
    records::Frm_MeasurementEdit dialog(services_.state, listed.point, listed.comment,
                                        Lsv_Measurements->window());
    // If the dialog is cancelled, or the row is gone by the time it closes, the measurement stays
    // as it was.
    if (dialog.exec() != QDialog::Accepted || !row.isValid()) return;
    object_.RenameMeasurement(row.row(), dialog.Point(), dialog.Comment());
}

void TestObjectLists::DeleteSelectedRow(QTreeView& list) {
    const QPersistentModelIndex row = SelectedRow(list);
    if (!row.isValid()) return;
    const bool comments = &list == Lsv_Comment;
    // The new-line row stays: without it no further comment line could be started.
    if (comments && object_.Comments().IsNewLineRow(row.row())) return;
    // The confirmation defaults to No, so pressing Enter keeps the row. The row is checked again
    // after the modal box.
    const platform::Button answer = services_.ui.MessageBox(
        PanelTexts::tr("Confirm, delete this item?"), PanelTexts::tr("Delete item?"),
        platform::Buttons::YesNo, platform::Icon::None, platform::Button::No);
    if (answer != platform::Button::Yes || !row.isValid()) return;
    if (comments)
        object_.DeleteCommentLine(row.row());
    else
        object_.DeleteMeasurement(row.row());
}

}  // namespace brantor::panel
