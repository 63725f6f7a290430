// The test protocol of the File menu: what the panel shows, printed or exported through the print
// dialog.

#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>

#include "panel/frm_veltra.h"
#include "print/dlg_print.h"
#include "print/print_engine.h"
#include "records/folder_lists.h"
#include "records/profile_names.h"

namespace brantor::panel {

void Frm_VELTRA::PrintListe() {
    const print::ProtocolData data = ProtocolOfLists();
    print::JobState& job = state_.PrintJob;
    job.JobName = print::JobNameFor(data);
    job.DefaultExportName = print::DefaultExportNameFor(data);
    job.DefaultPdfName = print::DefaultPdfNameFor(data);
    job.FileFolder = FileFolder();
    print::Dlg_Print dialog(services_.state, this);
    print::PrintEngine engine(job, {services_.state, services_.ui, services_.files,
                                    services_.printers, services_.clock, dialog});
    // The export goes to a spreadsheet of this system: its numbers take the system's separator.
    print::PrintListe(engine, data, QLocale().decimalPoint());
    if (!job.TargetFile.isEmpty()) {
        services_.settings.Write(records::kPreviousFilenameSection, records::kKeyExportPath,
                                 QFileInfo(job.TargetFile).absolutePath());
    }
}

QString Frm_VELTRA::FileFolder() const {
    platform::Files& files = services_.files;
    return records::FileDialogFolder(
        state_.ProfileOpen ? state_.ProfileBase : QString(),
        services_.settings.Read(records::kPreviousFilenameSection, records::kKeyExportPath),
        files.HomeFolder(), [&files](const QString& folder) { return files.FolderExists(folder); });
}

print::ProtocolData Frm_VELTRA::ProtocolOfLists() const {
    print::ProtocolData data;
    data.projectHeader = services_.state.Messages.MsgProjectHeader;
    const std::array<std::pair<const QLabel*, const QLabel*>, 4> fields{{
        {Lbl_HdObjectID_Lbl, Lbl_HdObjectID_Wert},
        {Lbl_HdObjectType_Lbl, Lbl_HdObjectType_Wert},
        {Lbl_HdOperator_Lbl, Lbl_HdOperator_Wert},
        {Lbl_HdName_Lbl, Lbl_HdName_Wert},
    }};
    for (std::size_t field = 0; field < fields.size(); ++field)
        data.header[field] = {fields[field].first->text(), fields[field].second->text()};
    const QTreeWidgetItem* headings = Lsv_Measurements->headerItem();
    for (int column = 0; column < Lsv_Measurements->columnCount(); ++column)
        data.columnNames.append(headings->text(column));
    // The comment heading is the last column's name.
    data.commentHeading = data.columnNames.value(data.columnNames.size() - 1);
    data.comments = CommentLines();
    data.measurements = MeasurementRows();
    return data;
}

}  // namespace brantor::panel
