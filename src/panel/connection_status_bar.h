#pragma once

#include <QObject>

#include "panel/connection_status.h"

class QLabel;
class QStatusBar;

namespace brantor::link {
class Link;
}

namespace brantor::panel {

class PanelSession;

// The panel's status bar: the port, its speed and what has been read of the instrument on it,
// "Demo" in demo mode, or that the line is lost, each as the session tells it.
class ConnectionStatusBar : public QObject {
    Q_OBJECT

  public:
    ConnectionStatusBar(QStatusBar& bar, const link::Link& link, const PanelSession& session,
                        QObject* parent);

    // The link as it is now, with what has been read of the instrument.
    void ShowIdentity(const InstrumentIdentity& identity);

  private:
    void ConnectHandlers(const PanelSession& session);
    void ShowLineLost(bool lost);

    const link::Link& link_;
    const PanelSession& session_;
    // The status bar's text: the port, its speed and the instrument read on it, or "Demo".
    QLabel* Lbl_Connection = nullptr;
    bool lineLost_ = false;  // the status bar says so
};

}  // namespace brantor::panel
