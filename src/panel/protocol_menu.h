#pragma once

#include <QObject>

#include "print/protocol.h"
#include "services/services.h"

class QAction;
class QWidget;

namespace brantor::records {
class TestObject;
}

namespace brantor::print {
struct JobState;
}

namespace brantor::panel {

class TestObjectLists;

// The test protocol of the File menu: what the panel shows, printed or exported through the print
// dialog. The print job's choices carry over to the next protocol.
class ProtocolMenu : public QObject {
    Q_OBJECT

  public:
    // The print dialog opens over the owner.
    ProtocolMenu(Services services, const records::TestObject& object, const TestObjectLists& lists,
                 print::JobState& job, QWidget& owner);

    void Connect(QAction& print);

  private:
    void mnu_Print_Click();
    // What the protocol reads: the header labels, the comment lines and the measurement rows.
    print::ProtocolData ProtocolOfLists() const;

    Services services_;
    const records::TestObject& object_;
    const TestObjectLists& lists_;
    print::JobState& job_;
    QWidget& owner_;
};

// Where the file dialogs of the protocol and the trend start: the open profile's folder, else the
// last export's.
QString FileFolder(const Services& services, const records::TestObject& object);

}  // namespace brantor::panel
