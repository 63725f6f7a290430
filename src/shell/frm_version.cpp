/*
 * Builds the about dialog from fixed twip rectangles converted to pixels for its screen, and opens
 * the serial change window modally on a Ctrl+Shift+X key release once the service password is
 * right. Key releases reach KeyUp by two routes: the dialog's own keyReleaseEvent, and an event
 * filter on the OK button, which otherwise takes the keys while it has focus. Load must follow
 * construction: it fills the version label and moves the window next to the main window.
 */
#include "shell/frm_version.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "brantor_version.h"
#include "gui/screen_metrics.h"
#include "shell/frm_serial_change.h"
#include "shell/placement.h"
#include "shell/service_access.h"

namespace brantor::shell {
namespace {

// Places and sizes in twips.
constexpr QSize kWindowSize(11910, 9525);
constexpr QRect kImage1(0, 0, 12000, 9000);
constexpr QRect kLabel3(7620, 9000, 975, 315);
constexpr QRect kLblVersion(8700, 9000, 975, 315);
constexpr QRect kButOK(9780, 8940, 1275, 495);

// Shared by the caption and the version label, so both get 12 pt Arial drawn in grey 64, 64, 64
// through the palette's WindowText role.
QLabel* VersionLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(QFont(QStringLiteral("Arial"), 12));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(64, 64, 64));
    label->setPalette(palette);
    return label;
}

}  // namespace

Frm_Version::Frm_Version(Services services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName("Frm_Version");
    setWindowTitle(tr("Version"));
    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());
    setFixedSize(metrics.ToPixelsCovering(kWindowSize.width()),
                 metrics.ToPixelsCovering(kWindowSize.height()));

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/shell/background.png")));
    Image1->setScaledContents(true);
    Image1->setGeometry(metrics.ToPixels(kImage1));

    Label3 = VersionLabel(this, "Label3", tr("Version:"));
    Label3->setGeometry(metrics.ToPixels(kLabel3));
    // Starts empty; Load puts the version text in.
    Lbl_Version = VersionLabel(this, "Lbl_Version", {});
    Lbl_Version->setGeometry(metrics.ToPixels(kLblVersion));

    But_OK = new QPushButton(tr("&OK"), this);
    But_OK->setObjectName("But_OK");
    But_OK->setGeometry(metrics.ToPixels(kButOK));
    // The window sees the keys before its button does.
    But_OK->installEventFilter(this);
    ConnectHandlers();
}

void Frm_Version::ConnectHandlers() {
    connect(But_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void Frm_Version::Load() {
    Lbl_Version->setText(QString::fromLatin1(brantor::kVersion));
    // The place follows the main window's restored position in AppState plus the shared offset: a
    // main window at 1000, 500 twips puts this one at 1300, 800.
    gui::MoveToTwips(*this, services_.state.WindowX + state::kSecondaryWindowOffset,
                     services_.state.WindowY + state::kSecondaryWindowOffset);
}

bool Frm_Version::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (!IsServiceKey(key, modifiers)) return false;
    if (AskServicePassword(services_.ui, services_.settings)) {
        // Load returns false in demo mode, and then exec is skipped and nothing is shown.
        Frm_SerialChange window(services_, this);
        if (window.Load()) window.exec();
    }
    // True even after a wrong or cancelled password, so both callers treat the service key as
    // handled.
    return true;
}

bool Frm_Version::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An auto-repeated release is ignored, so holding the keys asks only once; returning true
        // keeps the button from also acting on the release.
        if (!key->isAutoRepeat() && KeyUp(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_Version::keyReleaseEvent(QKeyEvent* event) {
    // Every other key, and every auto-repeat, goes on to QDialog's own handling.
    if (event->isAutoRepeat() || !KeyUp(event->key(), event->modifiers())) {
        QDialog::keyReleaseEvent(event);
    }
}

}  // namespace brantor::shell
