#pragma once

#include <QDialog>
#include <QString>

#include "records/folder_lists.h"
#include "services/services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace brantor::records {

// ProfileDialogResult: how choosing the location of a new profile ended. Besides a cancel, the
// numbers are those the folder creation reports.
inline constexpr int kLocationCancelled = 1;
inline constexpr int kFolderCreated = 0;
inline constexpr int kFolderExists = 58;
inline constexpr int kInvalidFolderName = 52;
inline constexpr int kFolderNotCreated = 76;  // any other failure

// Where a new profile goes: the operator chooses a folder, and the object's own folder, named
// like the object identification, is created inside it. ProfilePath then names that folder.
class Frm_SelectFolder : public QDialog {
    Q_OBJECT

  public:
    Frm_SelectFolder(Services services, const QString& objectId, QWidget* owner);

    // kLocationCancelled unless a location was chosen.
    int ProfileDialogResult() const { return result_; }
    // Shows the folder in the lists as if the operator had chosen its volume and clicked it;
    // false when it does not exist.
    bool ChooseFolder(const QString& path);

  private:
    void Load();
    void ConnectHandlers();
    void ShowChosenFolder();
    void But_Laden_Click();

    QLabel* const Label1;                 // caption of Txt_Directoryname
    QLineEdit* const Txt_Directoryname;   // the chosen folder, not editable
    QTreeWidget* const Dir_Directorybox;  // folders of the chosen drive
    QComboBox* const Dri_Drivebox;        // drives: the writable volumes
    QPushButton* const But_Laden;         // choose the location; enabled once one is chosen
    QPushButton* const But_Beenden;       // cancel
    Services services_;
    QString objectId_;
    FolderLists lists_;
    int result_ = kLocationCancelled;
};

}  // namespace brantor::records
