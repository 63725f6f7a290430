/*
 * Builds the firmware update window and runs its transfer. On opening, Load reads the image file
 * that ImageFileFor picks for FirmwareCode from ParentPath(), checks it and keeps only a sound
 * image in image_; the receive button is enabled only then. The receive button hands the image and
 * a transfer line to driver_, whose reports come back through ShowProgress and ToggleIndicator and
 * whose End is kept in end_ and told by TellEnd. Exit, Escape and the close box all pass through
 * But_Beenden_Click, which closes when idle and otherwise asks the driver to abandon, with a
 * confirmation once the erase code is out.
 */
#include "firmware/frm_flash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "firmware/firmware_choice.h"
#include "firmware/firmware_image.h"
#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "link/link.h"

namespace brantor::firmware {
namespace {

using gui::Named;
namespace step = transfer_step;

// Twips.
constexpr QSize kWindowSize(4695, 5655);
// The window opens 300 twips right of and below the main window's saved position.
constexpr int kWindowOffset = 300;

const QColor kLit(0, 255, 0);

}  // namespace

QString ProgramFilePath() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString resolved = program.canonicalFilePath();
    // canonicalFilePath is empty when the file cannot be resolved, and the absolute, unresolved
    // path is used then.
    return resolved.isEmpty() ? program.absoluteFilePath() : resolved;
}

Indicator::Indicator(QWidget* parent) : QWidget(parent) {}

void Indicator::Toggle() {
    lit_ = !lit_;
    // update only schedules a repaint; the new state shows on the next paintEvent.
    update();
}

void Indicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    // Unlit it shows the colour of an active window's frame, as the window around it does.
    painter.setBrush(lit_ ? kLit : palette().color(QPalette::Active, QPalette::Highlight));
    // The 1-pixel inset keeps the 2-pixel border, drawn centred on the ellipse's edge, inside the
    // widget.
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

// driver_ is given the window itself, whose ShowProgress and ToggleIndicator overrides receive the
// driver's reports.
Frm_Flash::Frm_Flash(Services services, QString parentPathName, QWidget* owner)
    : QDialog(owner),
      Lbl_Erklaerung(Named(new QLabel(this), "Lbl_Erklaerung")),
      Lbl_Schritt1(Named(new QLabel(this), "Lbl_Schritt1")),
      Lbl_Schritt2(Named(new QLabel(this), "Lbl_Schritt2")),
      But_Empfangsmodus(Named(new QPushButton(this), "But_Empfangsmodus")),
      Shp_Link(Named(new Indicator(this), "Shp_Link")),
      Lbl_Link(Named(new QLabel(this), "Lbl_Link")),
      Lbl_Schritt3(Named(new QLabel(this), "Lbl_Schritt3")),
      Lbl_Schritt4(Named(new QLabel(this), "Lbl_Schritt4")),
      But_Beenden(Named(new QPushButton(this), "But_Beenden")),
      services_(services),
      parentPathName_(std::move(parentPathName)),
      driver_(*this) {
    setObjectName("Frm_Flash");
    // Laid out for a small sans-serif face; Arial (or a face with its metrics) keeps the texts
    // inside their labels.
    setFont(QFont(QStringLiteral("Arial"), 8));
    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());
    // Each control is placed in twips and converted to pixels for the screen the window is on.
    const auto place = [&metrics](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(metrics.ToPixels(QRect(left, top, width, height)));
    };
    place(Lbl_Erklaerung, 120, 60, 4515, 1635);
    place(Lbl_Schritt1, 120, 1800, 4515, 795);
    place(Lbl_Schritt2, 120, 2700, 4515, 255);
    place(But_Empfangsmodus, 120, 3060, 1815, 435);
    place(Shp_Link, 2100, 3180, 315, 195);
    place(Lbl_Link, 2520, 3180, 2115, 195);
    place(Lbl_Schritt3, 120, 3600, 4515, 555);
    place(Lbl_Schritt4, 120, 4260, 4515, 795);
    place(But_Beenden, 120, 5160, 1815, 435);
    for (QLabel* label : {Lbl_Erklaerung, Lbl_Schritt1, Lbl_Schritt2, Lbl_Schritt3, Lbl_Schritt4}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Neither button becomes the dialog's default when it has focus, so Enter alone does not start
    // a transfer or leave the window.
    for (QPushButton* button : {But_Empfangsmodus, But_Beenden}) button->setAutoDefault(false);

    ConnectHandlers();
    // Load runs only from the constructor, so the image is read and checked once, as the window
    // opens.
    Load();
}

void Frm_Flash::ConnectHandlers() {
    connect(But_Empfangsmodus, &QPushButton::clicked, this, &Frm_Flash::But_Empfangsmodus_Click);
    connect(But_Beenden, &QPushButton::clicked, this, &Frm_Flash::But_Beenden_Click);
}

QString Frm_Flash::ParentPath() const {
    return firmware::ParentPath(parentPathName_);
}

void Frm_Flash::Load() {
    const state::AppState& app = services_.state;
    setWindowTitle(tr("New instrument firmware necessary ..."));
    Lbl_Schritt1->setText(
        tr("Step 1: Turn off the BRANTOR, leave BRANTOR WIN window as it is. REMOVE all cables "
           "except the 'MAINS' and the 'Serial' cable!"));
    Lbl_Schritt2->setText(tr("Step 2: Click the button 'Receive mode on'"));
    Lbl_Schritt3->setText(
        tr("Step 3: Power up the BRANTOR, the data transfer automatically begins."));
    Lbl_Schritt4->setText(
        tr("W A R N I N G: Never turn the BRANTOR off or break the data line during the data "
           "transfer!"));
    Lbl_Link->setText(tr("Link"));
    But_Empfangsmodus->setText(tr("Receive mode on"));
    But_Beenden->setText(tr("E&xit"));

    const std::optional<QString> imageFile = ImageFileFor(app.FirmwareCode);
    // With no file for this FirmwareCode, image_ stays empty and the message below names an empty
    // file.
    if (imageFile) image_ = ReadImage(QDir(ParentPath()).filePath(*imageFile));
    // Without an image to send, the window names no version and offers no receive mode.
    But_Empfangsmodus->setEnabled(image_.has_value());
    // Three cases pick the explanation: no image, bold 10 pt; a manual update with an image, bold
    // 10 pt with the version; otherwise the update text at 8 pt.
    QFont explanation = font();
    if (!image_) {
        Lbl_Erklaerung->setText(
            tr("The firmware file %1 is missing or damaged.").arg(imageFile.value_or(QString())));
        explanation.setPointSize(10);
        explanation.setBold(true);
    } else if (app.ManualFirmwareUpdate) {
        const QString version = VersionTextFor(app.FirmwareCode);
        Lbl_Erklaerung->setText(
            tr("You are about to flush the firmware, installed on the instrument, and replacing "
               "it with version ") +
            version + tr(". Make sure this version is current!"));
        explanation.setPointSize(10);
        explanation.setBold(true);
    } else {
        Lbl_Erklaerung->setText(
            tr("The actual installed instrument firmware is not current. To be used with BRANTOR "
               "WIN it needs to be updated. To install the latest version, exactly follow the "
               "procedure below! To leave without any changes, click 'Exit'"));
        explanation.setPointSize(8);
    }
    Lbl_Erklaerung->setFont(explanation);

    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
}

std::optional<CheckedImage> Frm_Flash::ReadImage(const QString& path) const {
    const std::optional<QByteArray> bytes = services_.files.Read(path);
    // A missing or unreadable file gives nothing here; a damaged one gives nothing below, its
    // DamagedImage line being dropped.
    if (!bytes) return std::nullopt;
    // A damaged image would have the loader erase the flash for nothing: it is never sent.
    std::variant<CheckedImage, DamagedImage> checked = CheckImage(*bytes);
    if (auto* records = std::get_if<CheckedImage>(&checked)) return std::move(*records);
    return std::nullopt;
}

void Frm_Flash::But_Empfangsmodus_Click() {
    // The guard keeps a second transfer from starting while one runs; without an image nothing can
    // be sent.
    if (driver_.Running() || !image_) return;
    const std::unique_ptr<link::TransferLine> line = services_.link.BeginTransfer();
    if (!line) {
        // No erase code has been sent yet, so TellEnd shows the path/filename problem message.
        TellEnd(step::End::LineFailed);
        return;
    }
    But_Empfangsmodus->setEnabled(false);
    end_.reset();  // nothing while it runs
    // end_ holds nothing while Run is under way; the End it returns is what TellEnd reports.
    end_ = driver_.Run(*line, *image_);
    But_Empfangsmodus->setEnabled(true);
    // Stopped while it still waited for the loader: nothing happened to the instrument.
    if (*end_ == step::End::Abandoned && !driver_.EraseCodeSent()) {
        // The base reject closes the window directly; this class's reject would lead back into
        // But_Beenden_Click.
        QDialog::reject();
        return;
    }
    TellEnd(*end_);
}

void Frm_Flash::ShowProgress(const QString& text) {
    // The transfer's own texts are translated; a record's address is not in the translations
    // and shows as it is.
    Lbl_Link->setText(tr(text.toUtf8().constData()));
}

void Frm_Flash::ToggleIndicator() {
    Shp_Link->Toggle();
}

void Frm_Flash::TellEnd(transfer_step::End end) {
    // Whether the erase code went out decides how a lost line is told.
    const bool flashTouched = driver_.EraseCodeSent();
    if (end == step::End::Done) {
        services_.ui.MessageBox(
            tr("Switch the BRANTOR off now and restart it. The firmware has been loaded!"),
            tr("Restart BRANTOR ..."), platform::Buttons::Ok, platform::Icon::None);
        return;
    }
    // A line lost before the loader was told to erase is a problem of the port, as before; once
    // the flash may be erased the operator must repeat the update.
    if (end == step::End::LineFailed && !flashTouched) {
        TellPathProblem(tr("Wrong or empty path/filename"));
        return;
    }
    // Error, Abandoned after the erase code and a line lost after it all end with this request to
    // repeat the procedure.
    services_.ui.MessageBox(tr("Data transfer failed! Please close the programm and repeat the "
                               "flash procedure again"),
                            tr("Data transfer failed!"), platform::Buttons::Ok,
                            platform::Icon::None);
}

void Frm_Flash::TellPathProblem(const QString& text) {
    services_.ui.MessageBox(text, tr("Problem path/filename"), platform::Buttons::Ok,
                            platform::Icon::None);
}

void Frm_Flash::But_Beenden_Click() {
    if (!driver_.Running()) {
        // With nothing running, Exit closes the window at once.
        QDialog::reject();
        return;
    }
    // Waiting for the loader, nothing has happened yet; from the erase code on, stopping leaves
    // the instrument without firmware, so it is asked first.
    if (driver_.EraseCodeSent() &&
        services_.ui.MessageBox(
            tr("Abandon the transfer? The instrument is left without firmware."), windowTitle(),
            platform::Buttons::YesNo, platform::Icon::Warning,
            platform::Button::No) != platform::Button::Yes)
        return;
    // Reached before the erase code without a question, or after the operator answered Yes; No,
    // the preselected answer, returns above and leaves the transfer running.
    driver_.RequestAbandon();
}

void Frm_Flash::reject() {
    // Escape and the close box take the Exit path, so while a transfer runs they ask to abandon it
    // instead of closing.
    But_Beenden_Click();
}

}  // namespace brantor::firmware
