#pragma once

#include <QDialog>
#include <QString>

#include "records/profile_names.h"
#include "services/services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brantor::records {

// Creates a new test object profile: the operator types its header, chooses where it goes, and
// the object's folder and its three files are created there.
class Frm_NewObject : public QDialog {
    Q_OBJECT

  public:
    Frm_NewObject(Services services, QWidget* owner);

    // The created profile's base path; "" until one is created.
    QString ProfileBase() const { return profileBase_; }
    bool Created() const { return created_; }

  private:
    void ConnectHandlers();
    void Txt_ObjectID_Change(const QString& text);
    void But_Create_Click();
    // Tells why the identification cannot name the object's folder and hands the box back.
    void RefuseObjectId(const ObjectIdCheck& checked);
    bool MayOverwrite();

    QLabel* const Label5;  // what a new profile needs
    QLabel* const Label6;  // which characters an identification may hold
    QLabel* const Label1;  // caption of Txt_ObjectID
    QLabel* const Label2;  // caption of Txt_ObjectType
    QLabel* const Label3;  // caption of Txt_Operator
    QLineEdit* const Txt_ObjectID;
    QLineEdit* const Txt_ObjectType;
    QLineEdit* const Txt_Operator;
    QPushButton* const But_Create;
    QPushButton* const But_Beenden;  // close
    Services services_;
    QString profileBase_;
    bool created_ = false;
};

}  // namespace brantor::records
