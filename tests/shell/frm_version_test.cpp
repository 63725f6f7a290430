/*
 * Tests the about window Frm_Version and the service window Frm_SerialChange that it opens after a
 * password. SetUp maps port 1 to a pseudo-terminal peer, answers each line through a
 * ParameterMemory, and opens the link at 9600 baud before each test. The tests check the window's
 * layout in stored units, which key combination asks for the password, the prompt answers queued
 * in ui.inputAnswers, and the exact frames the instrument receives, through Sent. The
 * serial-change tests trace the read of parameter 34, the conditional rewrite and the mirror of
 * the result in the settings store.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

#include "brantor_version.h"
#include "gui/screen_metrics.h"
#include "link/link.h"
#include "services/services.h"
#include "shell/frm_haupt.h"
#include "shell/frm_serial_change.h"
#include "shell/frm_version.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/pty_peer.h"
#include "support/window_environment.h"

namespace brantor {
namespace {

using testing_support::Acknowledgement;
using testing_support::DataReply16;
using testing_support::Find;
using testing_support::ModalAnswer;
using testing_support::PtyPeer;
using Chunks = std::vector<QByteArray>;

// An instrument's parameter memory as far as the service window needs it: "T0" selects an
// address, "T1" writes it, "T2" reads it; every other command is acknowledged.
struct ParameterMemory {
    // A line is ':' followed by a two-letter code, a hex parameter and four trailing bytes. For
    // ":T00022" plus those four bytes, mid(3, size - 7) takes "0022", which is 34 in base 16, so
    // T0 selects cell 34. Cells never written read 0 from the map.
    Chunks Answer(const QByteArray& line) {
        const QByteArray code = line.mid(1, 2);
        const int parameter = line.mid(3, line.size() - 7).toInt(nullptr, 16);
        if (code == "T0") selected = parameter;
        if (code == "T1") cells[selected] = parameter;
        if (code == "T2") return {DataReply16(cells[selected])};
        // T9 always gets the same fixed data reply, whatever the memory holds.
        if (code == "T9") return {DataReply16(560)};
        return {Acknowledgement()};
    }

    std::map<int, int> cells;
    int selected = 0;
};

// Frames as sent, without their checksum and line end.
QList<QByteArray> Sent(const PtyPeer& peer) {
    // Drops the last four bytes of each line, so frames compare as plain text such as ":T70000".
    QList<QByteArray> frames;
    for (const QByteArray& line : peer.Received()) frames.append(line.chopped(4));
    return frames;
}

class FrmVersionTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // Runs before each test: the port is open so the windows can transact, and every line is
    // answered by the memory.
    void SetUp() override {
        settings.MapPorts({{1, peer.DevicePath()}});
        peer.SetResponder([this](const QByteArray& line, int) { return memory.Answer(line); });
        ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    }

    PtyPeer peer;
    ParameterMemory memory;
    Services services{MakeServices()};
};

// For each language, the window sits at the stored position plus 300 on each axis (600, 150
// becomes 900, 450). Its size is rounded with ToPixelsCovering, while positions and geometries use
// ToPixels. Only language 3 gives the caption "Version:".
TEST_F(FrmVersionTest, LoadShowsThePictureAndTheVersionInTheirPlaces) {
    const QImage picture = QPixmap(":/shell/background.png").toImage();
    app.WindowX = 600;
    app.WindowY = 150;
    for (const auto& [language, label3] :
         {std::pair{1, "Version"}, std::pair{2, "Version"}, std::pair{3, "Version:"}}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        shell::Frm_Version window(services);
        window.Load();
        const gui::ScreenMetrics metrics = gui::MetricsOf(*window.screen());

        const auto& image = Find<QLabel>(window, "Image1");
        const auto& caption = Find<QLabel>(window, "Label3");
        const auto& version = Find<QLabel>(window, "Lbl_Version");
        const auto& ok = Find<QPushButton>(window, "But_OK");

        EXPECT_EQ(window.windowTitle(), "Version");
        EXPECT_EQ(caption.text(), label3);
        EXPECT_EQ(version.text(), kVersion);
        EXPECT_EQ(ok.text(), "&OK");
        EXPECT_EQ(window.size(),
                  QSize(metrics.ToPixelsCovering(11910), metrics.ToPixelsCovering(9525)));
        EXPECT_EQ(window.pos(), QPoint(metrics.ToPixels(900), metrics.ToPixels(450)));
        EXPECT_EQ(image.geometry(), metrics.ToPixels(QRect(0, 0, 12000, 9000)));
        EXPECT_EQ(image.pixmap().toImage(), picture);
        EXPECT_EQ(caption.geometry(), metrics.ToPixels(QRect(7620, 9000, 975, 315)));
        EXPECT_EQ(version.geometry(), metrics.ToPixels(QRect(8700, 9000, 975, 315)));
        EXPECT_EQ(ok.geometry(), metrics.ToPixels(QRect(9780, 8940, 1275, 495)));
        for (const QLabel* label : {&caption, &version}) {
            EXPECT_EQ(label->font().family(), "Arial");
            EXPECT_EQ(label->font().pointSize(), 12);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        }
    }
}

// Only exactly Ctrl+Shift+X asks: an extra Alt, or a missing modifier, asks nothing. Each
// combination is also sent to the OK button, to show that the window handles it even when the
// button has focus. No frame is sent in any case.
TEST_F(FrmVersionTest, OnlyCtrlShiftXAsksForThePassword) {
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool asks;
    };
    const Case cases[] = {
        {"Ctrl+Shift+X", Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+Shift+Alt+X", Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, false},
        {"Ctrl+X", Qt::ControlModifier, false},
        {"Shift+X", Qt::ShiftModifier, false},
    };
    shell::Frm_Version window(services);
    window.Load();
    window.show();
    // The window sees the keys first, also while its button has the focus.
    for (QWidget* target : {static_cast<QWidget*>(&window),
                            static_cast<QWidget*>(&Find<QPushButton>(window, "But_OK"))}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ui.passwordPrompts.clear();
            QTest::keyClick(target, Qt::Key_X, c.modifiers);  // the prompt is cancelled
            EXPECT_EQ(ui.passwordPrompts.size(), c.asks ? 1 : 0);
            EXPECT_TRUE(ui.messages.isEmpty());
        }
    }
    EXPECT_TRUE(peer.Received().isEmpty());
}

// "4817" opens the service window modally over the about window. Its Load sends ":A30000",
// ":T70000" and ":T90001" in that order before the answer rejects the window.
TEST_F(FrmVersionTest, RightPasswordOpensTheServiceWindowWhichReadiesTheInstrument) {
    shell::Frm_Version window(services);
    window.Load();
    ui.inputAnswers = {"4817"};
    ModalAnswer answer([&window](QWidget& modal) {
        auto* service = qobject_cast<shell::Frm_SerialChange*>(&modal);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->parentWidget(), &window);
        service->reject();
    });

    EXPECT_TRUE(window.KeyUp(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier));

    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Sent(peer), (QList<QByteArray>{":A30000", ":T70000", ":T90001"}));
}

// Spaces before or after the right digits make the password wrong, so the input is not trimmed.
// Each wrong entry shows one German error and sends nothing.
TEST_F(FrmVersionTest, WrongPasswordsOpenNothing) {
    shell::Frm_Version window(services);
    window.Load();
    for (const char* typed : {" 4817", "4817 "}) {
        SCOPED_TRACE(typed);
        ui.messages.clear();
        ui.inputAnswers = {typed};
        EXPECT_TRUE(window.KeyUp(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, "Falsches Passwort !");
    }
    EXPECT_TRUE(peer.Received().isEmpty());
}

// In demo mode, Load returns false, and through the about window no service window reaches the
// modal answer. Nothing is sent and no mirror entry is written.
TEST_F(FrmVersionTest, InDemoModeTheServiceWindowClosesAtOnce) {
    link.SetDemoMode(true);
    shell::Frm_SerialChange service(services);
    EXPECT_FALSE(service.Load());

    // Through the about window: the password is right, and nothing opens or is sent.
    shell::Frm_Version window(services);
    window.Load();
    ui.inputAnswers = {"4817"};
    ModalAnswer answer([](QWidget& modal) { modal.close(); });
    EXPECT_TRUE(window.KeyUp(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(answer.Answered(), 0);
    EXPECT_TRUE(peer.Received().isEmpty());
    EXPECT_FALSE(settings.store.Contains("EEPROM", "34"));
}

// Each case selects and reads cell 34 and ends with ":T70000". Only 628 adds a ":T8" frame and
// writes 0x033C, which is 3*256 + 3*16 + 12 = 828, into cell 34, then mirrors "828" under EEPROM
// 34. Other numbers, including 828 itself, are left unwritten and get no mirror. The window closes
// in every case.
TEST_F(FrmVersionTest, ChangeSerialRewrites628As828AndLeavesOtherNumbers) {
    struct Case {
        int serial;
        QList<QByteArray> frames;
        int afterwards;
        QString mirror;
    };
    const Case cases[] = {
        {628, {":T00022", ":T20000", ":T85A3C", ":T00022", ":T1033C", ":T70000"}, 828, "828"},
        {85, {":T00022", ":T20000", ":T70000"}, 85, ""},
        {828, {":T00022", ":T20000", ":T70000"}, 828, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        memory.cells[34] = c.serial;
        // The mirror entry is removed each time, so an empty read proves that this case wrote
        // nothing.
        settings.store.Remove("EEPROM", "34");
        shell::Frm_SerialChange service(services);
        ASSERT_TRUE(service.Load());
        EXPECT_EQ(service.windowTitle(), "Change Serial");
        EXPECT_EQ(Find<QPushButton>(service, "But_ChangeSerial").text(), "Change Serial");
        service.show();
        peer.ClearReceived();

        Find<QPushButton>(service, "But_ChangeSerial").click();

        EXPECT_EQ(Sent(peer), c.frames);
        EXPECT_EQ(memory.cells[34], c.afterwards);
        EXPECT_EQ(settings.store.Read("EEPROM", "34"), c.mirror);
        EXPECT_FALSE(service.isVisible());
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// A read that fails delivers no serial number: nothing is written, whatever a reply before it
// left in ReplyValue ("T9" of the window's start answers 628 here).
TEST_F(FrmVersionTest, ChangeSerialWritesNothingWhenTheSerialNumberIsNotRead) {
    memory.cells[34] = 628;
    // On a shortened clock: the read's ten tries are spent in a second.
    link.ClosePort();
    link::Link fastLink(ui, settings.store, platform::Timing(0.2));
    ASSERT_EQ(fastLink.OpenPort9600(), link::Outcome::Succeeded);
    peer.SetResponder([this](const QByteArray& line, int) {
        if (line.startsWith(":T9")) return Chunks{DataReply16(628)};
        // Once the T2 request goes unanswered, the read can only fail after its tries.
        if (line.startsWith(":T2")) return Chunks{};  // the read of parameter 34 is not answered
        return memory.Answer(line);
    });
    shell::Frm_SerialChange service(
        Services{app, fastLink, settings.store, ui, files, clock, printers, translations});
    ASSERT_TRUE(service.Load());
    // Load's T9 request left 628 in ReplyValue, the value a failed read could wrongly pick up.
    ASSERT_EQ(fastLink.ReplyValue(), 628);
    service.show();
    peer.ClearReceived();

    Find<QPushButton>(service, "But_ChangeSerial").click();

    for (const QByteArray& frame : Sent(peer)) {
        EXPECT_FALSE(frame.startsWith(":T8")) << frame.toStdString();
        EXPECT_FALSE(frame.startsWith(":T1")) << frame.toStdString();
    }
    // The window still sends its closing T7 frame after the failed read.
    EXPECT_EQ(Sent(peer).constLast(), ":T70000");
    EXPECT_EQ(memory.cells[34], 628);
    EXPECT_FALSE(settings.store.Contains("EEPROM", "34"));
    EXPECT_FALSE(service.isVisible());
}

// The about menu opens the window modally with the main window as parent, showing kVersion.
// Pressing OK ends the modal loop so that the trigger returns.
TEST_F(FrmVersionTest, AboutMenuOpensTheWindowModallyOverTheMainWindow) {
    shell::Frm_Haupt mainWindow(services);
    ModalAnswer answer([&mainWindow](QWidget& modal) {
        auto* window = qobject_cast<shell::Frm_Version*>(&modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), &mainWindow);
        EXPECT_EQ(Find<QLabel>(*window, "Lbl_Version").text(), kVersion);
        Find<QPushButton>(*window, "But_OK").click();
    });

    Find<QAction>(mainWindow, "Mnu_Version").trigger();

    EXPECT_EQ(answer.Answered(), 1);
}

}  // namespace
}  // namespace brantor
