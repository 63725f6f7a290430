#pragma once

#include <QObject>
#include <QPointer>

#include "services/services.h"

class QAction;
class QTimer;
class QWidget;

namespace brantor::records {
class TestObject;
}

namespace brantor::panel {

class Frm_Trend;
class TestObjectLists;

// The trend window and the limits of the File menu: the measurement list judges its rows with
// the open test object's limits, and an open trend window is redrawn after every change of the
// list or of its verdicts.
class TrendMenu : public QObject {
    Q_OBJECT

  public:
    // The trend window and the limits dialog open over the owner; a baseline is chosen in the
    // lists.
    TrendMenu(Services services, records::TestObject& object, const TestObjectLists& lists,
              QWidget& owner);

    void Connect(QAction& trend, QAction& limits);

  private:
    void mnu_trend_Click();
    void Trend_NormaliseToggled(bool normalise);
    // An open trend window draws the rows and their verdicts.
    void ShowTrend();
    // Tells the operator that limits need an open profile; false when one is open.
    bool LimitsNeedAProfile();
    void mnu_limits_Click();
    void TestObject_BaselineChosen(int row);

    Services services_;
    records::TestObject& object_;
    QWidget& owner_;
    QPointer<Frm_Trend> trend_;  // open while the operator keeps it open
    QTimer* redraw_;             // redraws the trend once after a run of list changes
};

}  // namespace brantor::panel
