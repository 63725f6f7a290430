// The firmware update window against the stand-in's boot loader over a pty: the whole transfer,
// a loader that refuses, images that are never offered, and the operator stopping it.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "firmware/frm_flash.h"
#include "link/link.h"
#include "platform/wait.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/intel_hex_record.h"
#include "support/sim_process.h"
#include "support/window_environment.h"

namespace brantor::firmware {
namespace {

using namespace std::chrono_literals;
using platform::Button;
using testing_support::SimProcess;
using End = transfer_step::End;
using testing_support::DataRecord;
using testing_support::Find;

// Records of 16 bytes (one that goes out in two pieces) and one of 8 (in one piece), then the
// stop record and a line after it that is never sent.
struct Image {
    QByteArray text;
    QByteArray data;
};

Image SampleImage(int records) {
    Image image;
    for (int i = 0; i < records; ++i) {
        QByteArray data;
        for (int b = 0; b < 16; ++b) data.append(static_cast<char>((i * 37 + b * 11) & 0xFF));
        image.text += DataRecord(i * 16, data) + "\r\n";
        image.data += data;
    }
    const QByteArray eight("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    image.text += DataRecord(records * 16, eight) + "\r\n";
    image.data += eight;
    image.text += ":020000040020DA\r\n:00000001FF\r\n";
    return image;
}

class FlashTest : public ::testing::Test, protected testing_support::LinkLaterEnvironment {
  protected:
    // The stand-in's loader on the line, with a quick erase; the link's timers at a fifth.
    void Attach(const QStringList& loaderOptions = {"--erase-time", "100"}) {
        sim = std::make_unique<SimProcess>(QStringList{"--loader", "--image-out", ImageOut()} +
                                           loaderOptions);
        ASSERT_FALSE(sim->DevicePath().isEmpty()) << "brantor-sim did not start";
        MakeLinkTo(sim->DevicePath(), 0.2);
        ASSERT_EQ(link->OpenPort9600(), link::Outcome::Succeeded);
    }

    QString ImageOut() const { return folder.filePath("image-out.bin"); }

    void WriteImage(const QByteArray& text, const QString& name = "MOD06.vfw") {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::unique_ptr<Frm_Flash> OpenWindow() {
        return std::make_unique<Frm_Flash>(MakeServices(), folder.filePath("brantor-win"), nullptr);
    }

    // Presses the receive button and returns when the transfer has ended.
    void Receive(Frm_Flash& window) {
        window.show();
        QTest::mouseClick(&Find<QPushButton>(window, "But_Empfangsmodus"), Qt::LeftButton);
    }

    QByteArray ReceivedImage() const {
        QFile file(ImageOut());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The progress the window shows.
    static QString Progress(const Frm_Flash& window) {
        return Find<QLabel>(window, "Lbl_Link").text();
    }

    QStringList Messages() const {
        QStringList texts;
        for (const auto& message : ui.messages) texts << message.title + " | " + message.text;
        return texts;
    }

    QTemporaryDir folder;
    std::unique_ptr<SimProcess> sim;
};

TEST_F(FlashTest, TheImageArrivesWholeAndTheOperatorIsToldToRestart) {
    UseLanguage(state::kEnglish);
    app.FirmwareCode = 500;
    const Image image = SampleImage(5);
    WriteImage(image.text);
    Attach();
    const auto window = OpenWindow();

    Receive(*window);

    EXPECT_EQ(window->TransferEnd(), End::Done);
    EXPECT_EQ(Progress(*window), "Done");
    EXPECT_EQ(Messages(), QStringList{"Restart BRANTOR ... | Switch the BRANTOR off now and "
                                      "restart it. The firmware has been loaded!"});
    ASSERT_TRUE(platform::WaitUntil([&] { return ReceivedImage().size() >= image.data.size(); },
                                    QDeadlineTimer(5s)));
    EXPECT_EQ(ReceivedImage(), image.data);
    EXPECT_TRUE(window->isVisible()) << "the window stays open until the operator closes it";
    EXPECT_TRUE(Find<QPushButton>(*window, "But_Empfangsmodus").isEnabled());
}

TEST_F(FlashTest, ALoaderThatRefusesARecordStopsTheTransferAfterIt) {
    app.FirmwareCode = 300;
    UseLanguage(state::kGerman);
    constexpr int kRecords = 100;
    WriteImage(SampleImage(kRecords).text, "MOD02.vfw");
    // Still erasing when the first record comes: the loader answers it, and every later one, "!".
    Attach({"--erase-time", "60000"});
    const auto window = OpenWindow();

    Receive(*window);

    EXPECT_EQ(window->TransferEnd(), End::Error);
    EXPECT_EQ(Progress(*window), "Error");
    EXPECT_EQ(Messages(), QStringList{"Übertragung fehlgeschlagen! | Übertragung fehlgeschlagen! "
                                      "Bitte schliessen sie das Programm und wiederholen Sie den "
                                      "Vorgang erneut"});
    const QByteArray log = sim->TrafficLog();
    EXPECT_TRUE(log.contains(":10000000")) << "the first record went out";
    // Which record the "!" stops depends on when it arrives: on a busy machine it may miss the
    // first record's answer time. Where exactly it stops is the transfer machine's own test.
    const QByteArray lastRecord = DataRecord(kRecords * 16, QByteArray(8, '\0')).first(9);
    EXPECT_FALSE(log.contains(lastRecord)) << "it stopped long before the end";
}

// An image that cannot be sent is found as the window opens: the window says so in place of the
// version it would install, and its receive button stays disabled.
TEST_F(FlashTest, AWindowWithoutASoundImageSaysSoAndOffersNoReceiveMode) {
    struct Case {
        const char* name;
        int language;
        bool manual;
        int code;
        std::optional<QByteArray> image;
        const char* file;
        const char* explanation;
    };
    QByteArray badChecksum = SampleImage(3).text;
    badChecksum[12] = badChecksum[12] == '0' ? '1' : '0';  // a data digit of the first record
    const Case cases[] = {
        {"missing, manual update", state::kGerman, true, 500, std::nullopt, "MOD06.vfw",
         "Die Firmwaredatei MOD06.vfw fehlt oder ist beschädigt."},
        {"missing", state::kEnglish, false, 339, std::nullopt, "MOD02.vfw",
         "The firmware file MOD02.vfw is missing or damaged."},
        {"bad checksum", state::kEnglish, true, 450, badChecksum, "MOD04.vfw",
         "The firmware file MOD04.vfw is missing or damaged."},
        {"no data", state::kGerman, false, 500, QByteArray(":020000040020DA\r\n"), "MOD06.vfw",
         "Die Firmwaredatei MOD06.vfw fehlt oder ist beschädigt."},
    };
    Attach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseLanguage(c.language);
        app.ManualFirmwareUpdate = c.manual;
        app.FirmwareCode = c.code;
        QFile::remove(folder.filePath(c.file));
        if (c.image) WriteImage(*c.image, c.file);
        ui.messages.clear();
        const auto window = OpenWindow();

        EXPECT_EQ(Find<QLabel>(*window, "Lbl_Erklaerung").text(), QString::fromUtf8(c.explanation));
        EXPECT_FALSE(Find<QPushButton>(*window, "But_Empfangsmodus").isEnabled());
        Receive(*window);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_FALSE(window->TransferEnd());
        EXPECT_EQ(Progress(*window), "Link");
    }
    // The loader's power-up characters are all the log holds: it received nothing.
    EXPECT_FALSE(sim->TrafficLog().contains(" rx ")) << sim->TrafficLog().toStdString();
}

TEST_F(FlashTest, ExitWhileWaitingForTheLoaderClosesTheWindowAtOnce) {
    app.FirmwareCode = 500;
    WriteImage(SampleImage(2).text);
    // A stand-in that is no loader never sends the ready character.
    sim = std::make_unique<SimProcess>();
    const QString device = sim->DevicePath();
    link = std::make_unique<link::Link>(ui, settings.store, platform::Timing(0.2),
                                        [device](int) { return device; });
    ASSERT_EQ(link->OpenPort9600(), link::Outcome::Succeeded);
    const auto window = OpenWindow();
    QTimer::singleShot(300, window.get(), [&window] {
        QTest::mouseClick(&Find<QPushButton>(*window, "But_Beenden"), Qt::LeftButton);
    });

    Receive(*window);

    EXPECT_EQ(window->TransferEnd(), End::Abandoned);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui.messages.isEmpty()) << "nothing was asked and nothing reported";
    EXPECT_TRUE(link->BeginTransfer()) << "the line is given back";
}

TEST_F(FlashTest, StoppingAfterTheEraseCodeIsAskedAndEndsInError) {
    app.FirmwareCode = 500;
    UseLanguage(state::kEnglish);
    WriteImage(SampleImage(200).text);
    Attach();
    const auto window = OpenWindow();
    // No at first: the transfer goes on; then Yes once records are going out.
    ui.buttonAnswers = {Button::No, Button::Yes};
    int asked = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString shown = Progress(*window);
        const bool sending = shown.size() == 4;  // a record's address
        if ((asked == 0 && shown == "Erase Flash") || (asked == 1 && sending)) {
            ++asked;
            QTest::keyClick(window.get(), Qt::Key_Escape);
        }
    });
    poll.start();

    Receive(*window);

    ASSERT_EQ(asked, 2);
    EXPECT_EQ(window->TransferEnd(), End::Abandoned);
    EXPECT_EQ(Progress(*window), "Error");
    ASSERT_EQ(ui.messages.size(), 3);
    EXPECT_EQ(ui.messages[0].text,
              "Abandon the transfer? The instrument is left without firmware.");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(ui.messages[0].defaultButton, platform::Button::No);
    EXPECT_EQ(ui.messages[2].title, "Data transfer failed!");
    EXPECT_TRUE(window->isVisible());
    EXPECT_LT(ReceivedImage().size(), 200 * 16) << "it stopped";
}

TEST_F(FlashTest, ALineLostDuringTheTransferIsAFailedTransfer) {
    app.FirmwareCode = 500;
    UseLanguage(state::kEnglish);
    WriteImage(SampleImage(200).text);
    Attach();
    const auto window = OpenWindow();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Progress(*window) != "Erase Flash") return;
        poll.stop();
        sim->StopWith(SIGKILL);  // the cable pulled
    });
    poll.start();

    Receive(*window);

    EXPECT_EQ(window->TransferEnd(), End::LineFailed);
    EXPECT_EQ(Messages(), QStringList{"Data transfer failed! | Data transfer failed! Please close "
                                      "the programm and repeat the flash procedure again"});
}

TEST_F(FlashTest, TheExplanationNamesTheVersionOfAManualUpdate) {
    UseLanguage(state::kGerman);
    app.ManualFirmwareUpdate = true;
    app.FirmwareCode = 500;
    WriteImage(SampleImage(1).text);
    link = std::make_unique<link::Link>(ui, settings.store, platform::Timing(0.2),
                                        [this](int) { return folder.filePath("no-port"); });
    auto window = OpenWindow();
    EXPECT_EQ(Find<QLabel>(*window, "Lbl_Erklaerung").text(),
              "Sie sind dabei die Firmware mit Firmwareversion 5.60 zu überschreiben. "
              "Vergewissern Sie sich, dass diese Version auf dem aktuellen Stand ist!");
    EXPECT_TRUE(Find<QLabel>(*window, "Lbl_Erklaerung").font().bold());
    EXPECT_TRUE(Find<QPushButton>(*window, "But_Empfangsmodus").isEnabled());
    EXPECT_EQ(window->windowTitle(), "Neue Gerätefirmware nötig ...");
    EXPECT_EQ(window->ParentPath(), folder.path());

    app.ManualFirmwareUpdate = false;
    UseLanguage(state::kEnglish);
    window = OpenWindow();
    EXPECT_TRUE(Find<QLabel>(*window, "Lbl_Erklaerung")
                    .text()
                    .startsWith("The actual installed instrument"));
    EXPECT_FALSE(Find<QLabel>(*window, "Lbl_Erklaerung").font().bold());
}

// The texts come from the translations (complete, as their own test checks); a spot check of
// each language. The design texts are English, as every language but German shows them.
TEST_F(FlashTest, TextsFollowTheLanguage) {
    MakeDemoLink();
    for (const auto& [language, title] :
         {std::pair{state::kGerman, "Neue Gerätefirmware nötig ..."},
          std::pair{state::kEnglish, "New instrument firmware necessary ..."},
          std::pair{3, "New instrument firmware necessary ..."}}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        const auto window = OpenWindow();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(title));
        EXPECT_EQ(Progress(*window), "Link");
    }
}

}  // namespace
}  // namespace brantor::firmware
