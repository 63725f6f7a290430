/*
 * Builds a protocol from the lists' header and the test object's rows, names the print job after
 * it, and sets the job's starting folder. It then hands the job and the protocol to the print
 * engine together with the print dialog. The job state is shared and outlives each click, so
 * choices carry over. A chosen target file's folder is remembered in the settings for the next
 * starting folder.
 */
#include "panel/protocol_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>

#include "panel/test_object_lists.h"
#include "print/dlg_print.h"
#include "print/print_engine.h"
#include "records/folder_lists.h"
#include "records/profile_names.h"
#include "records/test_object.h"

namespace brantor::panel {

ProtocolMenu::ProtocolMenu(Services services, const records::TestObject& object,
                           const TestObjectLists& lists, print::JobState& job, QWidget& owner)
    : services_(services), object_(object), lists_(lists), job_(job), owner_(owner) {}

void ProtocolMenu::Connect(QAction& print) {
    connect(&print, &QAction::triggered, this, &ProtocolMenu::mnu_Print_Click);
}

void ProtocolMenu::mnu_Print_Click() {
    const print::ProtocolData data = ProtocolOfLists();
    print::NameJob(job_, data);
    // The folder is set before printing, so the engine's file choice starts there.
    job_.FileFolder = FileFolder(services_, object_);
    print::Dlg_Print dialog(services_.state, &owner_);
    print::PrintEngine engine(job_, {services_.state, services_.ui, services_.files,
                                     services_.printers, services_.clock, dialog});
    // The export goes to a spreadsheet of this system: its numbers take the system's separator.
    print::PrintListe(engine, data, QLocale().decimalPoint());
    // An empty target leaves the remembered export folder as it was.
    if (!job_.TargetFile.isEmpty()) {
        services_.settings.Write(records::kPreviousFilenameSection, records::kKeyExportPath,
                                 QFileInfo(job_.TargetFile).absolutePath());
    }
}

print::ProtocolData ProtocolMenu::ProtocolOfLists() const {
    print::ProtocolData data;
    data.projectHeader = services_.state.Messages.MsgProjectHeader;
    data.header = lists_.Header();
    print::TakeLists(data, object_);
    return data;
}

QString FileFolder(const Services& services, const records::TestObject& object) {
    platform::Files& files = services.files;
    // A closed object passes an empty base, leaving the remembered export folder and the home
    // folder as candidates. Each candidate is checked for existence through files.
    return records::FileDialogFolder(
        object.IsOpen() ? object.Base() : QString(),
        services.settings.Read(records::kPreviousFilenameSection, records::kKeyExportPath),
        files.HomeFolder(), [&files](const QString& folder) { return files.FolderExists(folder); });
}

}  // namespace brantor::panel
