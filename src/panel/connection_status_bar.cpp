/*
 * Keeps one status-bar label in step with the session. An identity change redraws it with the
 * link's current port and speed. A line-lost change stores the flag first and then redraws with
 * the session's identity.
 */
#include "panel/connection_status_bar.h"

#include <QLabel>
#include <QStatusBar>

#include "gui/window_texts.h"
#include "link/link.h"
#include "panel/panel_session.h"
#include "platform/serial_port.h"

namespace brantor::panel {

ConnectionStatusBar::ConnectionStatusBar(QStatusBar& bar, const link::Link& link,
                                         const PanelSession& session, QObject* parent)
    : QObject(parent), link_(link), session_(session) {
    Lbl_Connection = gui::Named(new QLabel(&bar), "Lbl_Connection");
    bar.addWidget(Lbl_Connection, 1);
    ConnectHandlers(session);
}

void ConnectionStatusBar::ConnectHandlers(const PanelSession& session) {
    connect(&session, &PanelSession::IdentityChanged, this, &ConnectionStatusBar::ShowIdentity);
    connect(&session, &PanelSession::LineLostChanged, this, &ConnectionStatusBar::ShowLineLost);
}

void ConnectionStatusBar::ShowIdentity(const InstrumentIdentity& identity) {
    Lbl_Connection->setText(ConnectionStatusText(
        {link_.DemoMode(), platform::PortAndDevice(link_.ComPort(), link_.Device()),
         link_.HighBaud() ? 115200 : 9600, identity, lineLost_}));
}

void ConnectionStatusBar::ShowLineLost(bool lost) {
    // Stored before redrawing, because ShowIdentity reads lineLost_.
    lineLost_ = lost;
    ShowIdentity(session_.Identity());
}

}  // namespace brantor::panel
