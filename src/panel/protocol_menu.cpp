// The test protocol of the File menu: what the panel shows, printed or exported through the print
// dialog.

#include <QFileInfo>
#include <QLocale>

#include "panel/frm_veltra.h"
#include "print/dlg_print.h"
#include "print/print_engine.h"
#include "records/folder_lists.h"
#include "records/profile_names.h"

namespace brantor::panel {

void Frm_VELTRA::mnu_Print_Click() {
    PrintListe();
}

void Frm_VELTRA::PrintListe() {
    const print::ProtocolData data = ProtocolOfLists();
    print::JobState& job = state_.PrintJob;
    print::NameJob(job, data);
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
        object_.IsOpen() ? object_.Base() : QString(),
        services_.settings.Read(records::kPreviousFilenameSection, records::kKeyExportPath),
        files.HomeFolder(), [&files](const QString& folder) { return files.FolderExists(folder); });
}

print::ProtocolData Frm_VELTRA::ProtocolOfLists() const {
    print::ProtocolData data;
    data.projectHeader = services_.state.Messages.MsgProjectHeader;
    data.header = testObject_->Header();
    const records::MeasurementListModel& measurements = object_.Measurements();
    for (int column = 0; column < measurements.columnCount(); ++column)
        data.columnNames.append(measurements.headerData(column, Qt::Horizontal).toString());
    // The comment heading is the last column's name.
    data.commentHeading = data.columnNames.value(data.columnNames.size() - 1);
    data.comments = object_.Comments().Lines();
    data.measurements = measurements.Rows();
    return data;
}

}  // namespace brantor::panel
