#pragma once

#include <QDialog>

#include "services/services.h"

class QLabel;
class QPushButton;

namespace brantor::shell {

// The about window: product picture and version. Ctrl+Shift+X and the service password lead
// to the service window.
class Frm_Version : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Version(Services services, QWidget* parent = nullptr);

    // Shows the version and takes the place.
    void Load();
    // A key let go: the service key asks for the password and, when it is right, opens the
    // service window. True when it was the service key.
    bool KeyUp(int key, Qt::KeyboardModifiers modifiers);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void ConnectHandlers();

    Services services_;
    QLabel* Image1 = nullptr;  // the product picture
    QLabel* Label3 = nullptr;  // caption of Lbl_Version
    QLabel* Lbl_Version = nullptr;
    QPushButton* But_OK = nullptr;
};

}  // namespace brantor::shell
