#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <optional>

#include "firmware/firmware_image.h"
#include "firmware/firmware_transfer.h"
#include "firmware/transfer_driver.h"
#include "services/services.h"

class QLabel;
class QPushButton;

namespace brantor::firmware {

// The link indicator: a filled circle with a border, green when lit.
class Indicator : public QWidget {
    Q_OBJECT

  public:
    explicit Indicator(QWidget* parent);

    bool Lit() const { return lit_; }
    void Toggle();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool lit_ = false;
};

// The program's own file, with symbolic links resolved: its folder holds the firmware images.
QString ProgramFilePath();

// The firmware update: tells the operator what to do, waits for the instrument's boot loader,
// and sends it the image that FirmwareCode chooses, from the folder of the program's file. The
// image is read and checked as the window opens: without a sound one the window says so and
// offers no transfer. The transfer runs in its driver; the window shows what the driver reports.
class Frm_Flash : public QDialog, private TransferDisplay {
    Q_OBJECT

  public:
    Frm_Flash(Services services, QString parentPathName, QWidget* owner);

    QString ParentPathName() const { return parentPathName_; }
    QString ParentPath() const;
    // How the last transfer ended; nothing before one has run.
    std::optional<transfer_step::End> TransferEnd() const { return end_; }

  protected:
    // Escape and the close box act as But_Beenden.
    void reject() override;

  private:
    void ConnectHandlers();
    void Load();
    // The records of the image file at path; nothing when it is missing, unreadable or damaged.
    std::optional<CheckedImage> ReadImage(const QString& path) const;
    void But_Empfangsmodus_Click();
    void But_Beenden_Click();
    void ShowProgress(const QString& text) override;
    void ToggleIndicator() override;
    void TellEnd(transfer_step::End end);
    void TellPathProblem(const QString& text);

    QLabel* const Lbl_Erklaerung;          // explanation
    QLabel* const Lbl_Schritt1;            // step 1: switch the instrument off
    QLabel* const Lbl_Schritt2;            // step 2: press the receive button
    QPushButton* const But_Empfangsmodus;  // receive mode: the whole transfer
    Indicator* const Shp_Link;             // blinks while the transfer waits and runs
    QLabel* const Lbl_Link;                // progress
    QLabel* const Lbl_Schritt3;            // step 3: switch the instrument on
    QLabel* const Lbl_Schritt4;            // warning
    QPushButton* const But_Beenden;

    Services services_;
    QString parentPathName_;
    std::optional<CheckedImage> image_;  // read and checked as the window opened
    TransferDriver driver_;
    std::optional<transfer_step::End> end_;
};

}  // namespace brantor::firmware
