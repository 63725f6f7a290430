#pragma once

#include <QObject>

#include "services/services.h"

class QAction;
class QWidget;

namespace brantor::panel {

class PanelSession;
class TestObjectLists;

// The Instrument menu: the instrument's stored records read into the list, and erased in the
// erase window after a question. Each says what it did in a note beside the header, which needs
// no answer; the note goes when the next operation begins.
class MemoryMenu : public QObject {
    Q_OBJECT

  public:
    // The erase window opens over the owner; the notes go to the lists' header.
    MemoryMenu(Services services, PanelSession& session, TestObjectLists& lists, QWidget& owner);

    void Connect(QAction& read, QAction& erase);

  private:
    void mnu_readeeprom_Click();
    void mnu_clear_Click();
    void Session_MemoryRead(int records);
    void Session_MemoryErased();

    Services services_;
    PanelSession& session_;
    TestObjectLists& lists_;
    QWidget& owner_;
};

}  // namespace brantor::panel
