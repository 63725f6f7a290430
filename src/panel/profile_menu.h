#pragma once

#include <QObject>

#include <functional>

#include "records/test_object.h"
#include "services/services.h"

class QAction;
class QWidget;

namespace brantor::panel {

// The test object's profile: New, Open and Save of the File menu, the save question, and what
// the test object asks and tells on the way. Changed lists are never thrown away after the operator
// asked to save them and the save did not happen.
class ProfileMenu : public QObject, public records::TestObjectQuestions {
    Q_OBJECT

  public:
    // The dialogs open over the owner; Save stores the presets with the profile. The object is
    // used from Connect on: it is made with this as its questions.
    ProfileMenu(Services services, records::TestObject& object, std::function<void()> storePresets,
                QWidget& owner);

    void Connect(QAction& newObject, QAction& open, QAction& save);
    // Offers to save changed lists; false when the operator cancelled, or wanted them saved and
    // they were not (the write failed or no profile was created for them): whatever was to
    // follow is abandoned and must not throw them away.
    bool ConfirmSaveChanges();
    // What the test object asks: whether to list unsaved rows again, and the new-object dialog
    // for lists that belong to no test object.
    bool AskToRecover(int rows) override;
    std::optional<QString> CreateProfileForLists() override;

  private:
    void mnu_newbraker_Click();
    void mnu_openbreaker_Click();
    void Mnu_Save_Click();
    void Object_NotSaved(const QString& path);
    void Object_CharactersReplaced();
    void Object_FileCorrupt(const QString& extension);

    Services services_;
    records::TestObject& object_;
    std::function<void()> storePresets_;
    QWidget& owner_;
};

// True, and the operator told with the text and title, when no profile is open: what needs one
// cannot go on.
bool ProfileNeeded(platform::Ui& ui, const records::TestObject& object, const QString& text,
                   const QString& title);

}  // namespace brantor::panel
