#pragma once

#include <QObject>

#include "services/services.h"

class QAction;
class QWidget;

namespace brantor::records {
class TestObject;
}

namespace brantor::panel {

// The measurement plan of the File menu: the open test object's plan, which it keeps in its .pln
// file and as its type's plan.
class PlanMenu : public QObject {
    Q_OBJECT

  public:
    // The dialog opens over the owner.
    PlanMenu(Services services, records::TestObject& object, QWidget& owner);

    void Connect(QAction& plan);

  private:
    void mnu_plan_Click();

    Services services_;
    records::TestObject& object_;
    QWidget& owner_;
};

}  // namespace brantor::panel
