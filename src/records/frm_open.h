#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "records/folder_lists.h"
#include "services/services.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;

namespace brantor::records {

// Chooses the measurement file of an existing profile.
class Frm_Open : public QDialog {
    Q_OBJECT

  public:
    Frm_Open(Services services, QWidget* owner);

    // The chosen file's base path; "" until one is chosen.
    QString ProfileBase() const { return profileBase_; }
    // Shows the folder in the lists as if the operator had chosen its volume and clicked it;
    // false when it does not exist.
    bool ChooseFolder(const QString& path);

  private:
    void Load();
    void ConnectHandlers();
    // Lists the measurement files of the current folder; their names.
    QStringList ListFiles();
    void Dir_Directorybox_Change();
    void Fle_Filebox_Click(const QListWidgetItem* item);
    void Fle_Filebox_DblClick(const QListWidgetItem* item);
    void But_Laden_Click();
    void TellWrongFileName();

    QLineEdit* const Txt_Filename;        // name of the measurement file
    QListWidget* const Fle_Filebox;       // measurement files of the chosen folder
    QTreeWidget* const Dir_Directorybox;  // folders of the chosen drive
    QComboBox* const Dri_Drivebox;        // drives: the writable volumes
    QPushButton* const But_Laden;         // open
    QPushButton* const But_Beenden;       // exit
    Services services_;
    FolderLists lists_;
    QString profileBase_;
};

}  // namespace brantor::records
