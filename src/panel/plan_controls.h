#pragma once

#include <QList>
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace brantor::records {
struct PlanPosition;
}

namespace brantor::panel {

class PanelSession;
class TwipsLayout;

// The measurement plan beside the lists' header: the point the next listed row is named after,
// and two buttons that step to the point before or after it before measuring. Hidden while the
// test object has no plan.
class PlanControls : public QObject {
    Q_OBJECT

  public:
    PlanControls(const TwipsLayout& layout, PanelSession& session, QObject* parent);

    // What the panel's tab order covers.
    QList<QWidget*> TabOrder() const;

  private:
    void ConnectHandlers();
    void Show(const records::PlanPosition& position);
    void But_PlanBack_Click();
    void But_PlanForward_Click();

    PanelSession& session_;
    QLabel* Lbl_NextPoint = nullptr;
    QPushButton* But_PlanBack = nullptr;
    QPushButton* But_PlanForward = nullptr;
};

}  // namespace brantor::panel
