// The fault matrix: every operation that talks to the instrument, under every way the line can
// fail, against the stand-in on a pty with the program's real windows offscreen. The table at
// the end of this file is the documentation: for each fault and operation, how the operation
// ends and what the operator is shown. Every case also checks that the program did not wait past
// its time-outs, does not spin a core afterwards and kept the rows its lists held before.
//
// The stand-in serves the set-up normally ("ok:N") and misbehaves from the operation's first
// frame on. The firmware transfer talks to the boot loader, which knows no fault script: there
// the faults are played by the loader's own options and by the test (RunFirmwareTransfer).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "firmware/frm_flash.h"
#include "link/command_catalogue.h"
#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/shapes.h"
#include "platform/wait.h"
#include "shell/frm_haupt.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/intel_hex_record.h"
#include "support/scripted_ui.h"
#include "support/sim_process.h"
#include "support/watchdog.h"
#include "support/window_environment.h"

// Texts in failure messages as text, not as bytes.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace brantor {
namespace {

using namespace std::chrono_literals;
using testing_support::Find;
using testing_support::SimProcess;

// ---------------------------------------------------------------------------------------------
// The faults, the operations and how an operation can end.

enum class Fault { Noise, Checksum, ErrorLine, Silence, Late, LatePastTheTimeOut, LineClosed };

enum class Operation {
    ConnectionSequence,
    PanelStartUp,
    SingleMeasurement,
    ContinuousMeasurement,
    Preset,
    Switch,
    Readout,
    Erase,
    FirmwareTransfer,
};

enum class Ending {
    Succeeds,        // as on a sound line
    Fails,           // ends without its result; what the operator is told is in the row
    DemoPanel,       // the connection sequence offers demo mode, and the panel opens in it
    WaitsUntilExit,  // the firmware window waits for the loader until the operator leaves
};

struct FaultOnTheLine {
    const char* name;
    // What the stand-in is told after the frames of the set-up; each applies to the frames of
    // the operation on.
    QStringList standInFaults;
    // The link's and the panel's clocks. Faults that answer are heard within a generous time-out
    // (the stand-in is another process on a busy machine); faults that do not answer cost only
    // their time-outs, so these run faster.
    double timeScale;
};

FaultOnTheLine Describe(Fault fault) {
    switch (fault) {
        case Fault::Noise:
            // Garbage, and the reply 30 ms later: for the first 40 replies, so that a readout
            // of 1200 transactions stays short.
            return {"Noise", {"noise:40"}, 0.3};
        case Fault::Checksum:
            return {"Checksum", {"checksum"}, 0.1};
        case Fault::ErrorLine:
            return {"ErrorLine", {"error"}, 0.1};
        case Fault::Silence:
            return {"Silence", {"silent"}, 0.1};
        case Fault::Late:
            // A third of the 150 ms time-out late, for the first 40 replies.
            return {"Late", {"late:50:40"}, 0.3};
        case Fault::LatePastTheTimeOut:
            // On a 100 ms time-out, "TB" is answered 250, 175 and 100 ms after its three tries:
            // the first reply is taken by the third try, the other two arrive (in order, as
            // the instrument sends them) while "TC" and "T9" wait. Their own replies follow.
            return {"LatePastTheTimeOut",
                    {"late:250:1", "late:175:1", "late:100:1", "late:100:1", "late:100:1"},
                    0.2};
        case Fault::LineClosed:
            // The stand-in hangs up instead of answering and exits: the device is gone, as when
            // a USB adapter is pulled.
            return {"LineClosed", {"close"}, 0.1};
    }
    return {};
}

// How long an operation may take: its traffic on a sound line, generously, plus its time-outs
// if every transaction in it ran out all ten tries (500 ms each, 2500 ms for "A" commands) and
// its own timers, all on the scaled clock.
struct OperationCost {
    const char* name;
    std::chrono::seconds traffic;
    int plainTransactions;
    int aTransactions;
    std::chrono::milliseconds timers;
};

OperationCost CostOf(Operation operation) {
    switch (operation) {
        case Operation::ConnectionSequence:  // TB TC T9, then the panel's start-up
            return {"ConnectionSequence", 5s, 19, 1, 0ms};
        case Operation::PanelStartUp:  // A3 T7 T9 and seven parameter reads
            return {"PanelStartUp", 5s, 16, 1, 0ms};
        case Operation::SingleMeasurement:  // settings, A0, status polls, the record
            return {"SingleMeasurement", 5s, 55, 1, 1040ms};
        case Operation::ContinuousMeasurement:  // as single, three ticks, the 4 s tail
            return {"ContinuousMeasurement", 8s, 65, 2, 7000ms};
        case Operation::Preset:  // T8, parameter 18, A1
            return {"Preset", 5s, 3, 1, 0ms};
        case Operation::Switch:  // T8, parameter 1, T7
            return {"Switch", 5s, 4, 0, 0ms};
        case Operation::Readout:  // 100 slots of 12 transactions; stops at the first failure
            return {"Readout", 25s, 2, 0, 0ms};
        case Operation::Erase:  // T8, 400 writes, the pointer, T7; stops at the first failure
            return {"Erase", 25s, 3, 0, 0ms};
        case Operation::FirmwareTransfer:  // handshake 3 ticks, erase 24 ticks, the records
            return {"FirmwareTransfer", 10s, 0, 0, 16000ms};
    }
    return {};
}

std::chrono::milliseconds Bound(Operation operation, double timeScale) {
    const OperationCost cost = CostOf(operation);
    const double timeouts = cost.plainTransactions * 10 * 500.0 + cost.aTransactions * 10 * 2500.0 +
                            static_cast<double>(cost.timers.count());
    return std::chrono::duration_cast<std::chrono::milliseconds>(cost.traffic) +
           std::chrono::milliseconds(static_cast<long long>(timeouts * timeScale));
}

struct MatrixCase {
    Fault fault;
    Operation operation;
    Ending ending;
    // The message boxes shown, in order; a box shown several times in a row counts once.
    QStringList shown;
};

std::string NameOf(const MatrixCase& c) {
    return std::string(Describe(c.fault).name) + "_" + CostOf(c.operation).name;
}

void PrintTo(const MatrixCase& c, std::ostream* out) {
    *out << NameOf(c);
}

std::string CaseName(const ::testing::TestParamInfo<MatrixCase>& info) {
    return NameOf(info.param);
}

// ---------------------------------------------------------------------------------------------
// Watching the program.

std::chrono::nanoseconds ProcessCpuTime() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// The share of one core the process uses while the event loop idles for the window: a port
// that keeps reporting a vanished line, or a timer that never stops, shows here.
double IdleCpuShare(std::chrono::milliseconds window) {
    const auto cpuBefore = ProcessCpuTime();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop idle;
    QTimer::singleShot(window, &idle, &QEventLoop::quit);
    idle.exec();
    const auto cpu = ProcessCpuTime() - cpuBefore;
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    return std::chrono::duration<double>(cpu) / std::chrono::duration<double>(wall);
}

constexpr auto kIdleWindow = 500ms;
constexpr double kMostIdleCpuShare = 0.2;

// The texts of the boxes shown, a box repeated right after itself counted once.
QStringList ShownOnce(const testing_support::ScriptedUi& ui) {
    QStringList texts;
    for (const testing_support::ShownMessage& message : ui.messages)
        if (texts.isEmpty() || texts.constLast() != message.text) texts << message.text;
    return texts;
}

// A row of a list's model, its texts column by column.
QStringList RowTexts(const QAbstractItemModel& list, int row) {
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << list.index(row, column).data().toString();
    return texts;
}

// ---------------------------------------------------------------------------------------------
// The stand-in's instrument as every case finds it.

// Firmware 4.40 shows its version on the panel; three records lie in the ring for the readout.
const QStringList kInstrument = {"--firmware", "440", "--records", "3"};
// The frames of the panel's start-up: A3 T7 T9, then parameters 1, 29, 30, 18, 21, 22, 23.
constexpr int kStartUpFrames = 3 + 7 * 2;
// T8, the pulse times (and the settings word), T7.
constexpr int kPulseTimeFrames = 1 + 3 * 2 + 1;
constexpr int kSettingsWordFrames = 2;

// Rows the lists held before the operation.
const QStringList kEarlierMeasurements[] = {
    {"Mp:1 ", "07.03.24", "09:00:00", "1.111", "mOhm"},
    {"Mp:2 ", "07.03.24", "09:05:00", "2.222", "mOhm"},
};
const QStringList kEarlierComment = {"1", "contacts cleaned"};

const QString kNoCommunication = "No communication";
const QString kRecordNotRead = "The measurement could not be read.";
const QString kConnectionLost =
    "The connection to the instrument is lost. A continuous measurement that is running must be "
    "stopped at the instrument.";
const QString kSlot99NotRead = "Slot 99 could not be read; the readout was stopped.";
const QString kSlot0NotErased = "Slot 0 could not be erased; the erase was stopped.";
const QString kEraseQuestion =
    "You are about to erase all stored measurements in the BRANTOR. All stored data will be "
    "lost. Are you sure?";
const QString kFirmwareLoaded =
    "Switch the BRANTOR off now and restart it. The firmware has been loaded!";
const QString kTransferFailed =
    "Data transfer failed! Please close the programm and repeat the flash procedure again";

QString DemoOffer() {
    return state::StartupMessages().MsgNoLinkDemo;
}

// A firmware image of 16-byte records, the stop record and a line after it.
struct Image {
    QByteArray text;
    QByteArray data;
};

Image SampleImage(int records) {
    Image image;
    for (int i = 0; i < records; ++i) {
        QByteArray data;
        for (int b = 0; b < 16; ++b) data.append(static_cast<char>((i * 37 + b * 11) & 0xFF));
        image.text += testing_support::DataRecord(i * 16, data) + "\r\n";
        image.data += data;
    }
    image.text += ":020000040020DA\r\n:00000001FF\r\n";
    return image;
}

// ---------------------------------------------------------------------------------------------

class FaultMatrix : public ::testing::TestWithParam<MatrixCase>,
                    protected testing_support::LinkLaterEnvironment {
  protected:
    FaultMatrix() {
        UseLanguage(state::kEnglish);
        app.Messages = state::StartupMessages();
    }

    // The stand-in with the case's fault from frame framesBefore + 1 on.
    void StartStandIn(const QStringList& options, int framesBefore) {
        QStringList arguments = options;
        if (framesBefore > 0) arguments << "--fault" << QStringLiteral("ok:%1").arg(framesBefore);
        for (const QString& fault : Describe(GetParam().fault).standInFaults)
            arguments << "--fault" << fault;
        sim = std::make_unique<SimProcess>(arguments);
        ASSERT_FALSE(sim->DevicePath().isEmpty()) << "brantor-sim did not start";
    }

    void MakeLink(double timeScale) {
        MakeLinkTo(sim->DevicePath(), timeScale);
        ASSERT_EQ(link->OpenPort9600(), link::Outcome::Succeeded);
    }

    // The set-up has passed on a sound line: the fault hits the operation and nothing before.
    void ExpectSetUpUndisturbed(int framesBefore) {
        ASSERT_EQ(sim->ReceivedFrames().size(), framesBefore)
            << "a set-up frame was sent again, so the fault would hit the set-up";
        ASSERT_TRUE(ui.messages.isEmpty());
    }

    // Each measurement is short on the stand-in (a tenth of a second) and on the panel's clock.
    void PrepareInstrument(bool continuousMode) {
        ASSERT_TRUE(link->Transact("T8", link::WriteEnableCode, 0));
        for (const auto& [address, value] : {std::pair{21, 10}, std::pair{22, 20}, {23, 10}})
            ASSERT_EQ(link->WriteParam16(address, value), link::Outcome::Succeeded);
        // Parameter 1, the settings word: the switch-on word (buzzer, 600 A) and continuous mode.
        if (continuousMode) {
            ASSERT_EQ(link->WriteParam16(1, 0x0019), link::Outcome::Succeeded);
        }
        ASSERT_TRUE(link->Transact("T7", 0, 0));
    }

    void OpenPanel() {
        panel = std::make_unique<panel::Frm_VELTRA>(MakeServices(), panelState, nullptr);
        panel->Load();
        panel->show();
    }

    // What the panel's lists held before the operation; a profile is open, so new records are
    // listed.
    void FillLists() {
        records::ProfileContents breaker;
        breaker.header = records::ProfileHeader{};
        breaker.comments = QStringList{kEarlierComment[1]};
        breaker.measurements.emplace();
        for (const QStringList& row : kEarlierMeasurements)
            breaker.measurements->append(records::RowFromTexts(row));
        panel->Object().Open(folder.filePath("breaker"), breaker);
    }

    // The rows added by the operation, from the top.
    QList<QStringList> NewRows() const {
        QList<QStringList> rows;
        const records::MeasurementListModel& list = panel->Object().Measurements();
        const int added = list.rowCount() - 2;
        for (int i = 0; i < added; ++i) rows << RowTexts(list, i);
        return rows;
    }

    void ExpectEarlierRowsKept() const {
        const records::MeasurementListModel& list = panel->Object().Measurements();
        ASSERT_GE(list.rowCount(), 2) << "rows lost";
        const int first = list.rowCount() - 2;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(RowTexts(list, first + i).mid(0, 5), kEarlierMeasurements[i]) << "row " << i;
        }
        // The comment line and the new-line row after it.
        const records::CommentListModel& comments = panel->Object().Comments();
        ASSERT_EQ(comments.rowCount(), 2) << "comment lines changed";
        EXPECT_EQ(RowTexts(comments, 0), kEarlierComment);
        EXPECT_EQ(comments.Lines(), QStringList{kEarlierComment[1]});
    }

    // Runs the operation under a watchdog and returns how long it took.
    std::chrono::milliseconds Timed(const std::function<void()>& operation,
                                    std::chrono::milliseconds bound) {
        const auto start = std::chrono::steady_clock::now();
        {
            testing_support::Watchdog watchdog(bound + 30s);
            watchdog.WaitingFor(NameOf(GetParam()));
            operation();
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    }

    void RunConnectionSequence();
    void RunPanelOperation();
    void RunFirmwareTransfer();
    void PressStartUntilStopped(bool endsByItself);

    QTemporaryDir folder;
    std::unique_ptr<SimProcess> sim;
    panel::PanelState panelState;
    std::unique_ptr<panel::Frm_VELTRA> panel;
    std::chrono::milliseconds took{0};
};

// Remote control in the main window, on the stand-in as COM1: the fault starts with "TB".
void FaultMatrix::RunConnectionSequence() {
    const MatrixCase& c = GetParam();
    const double scale = Describe(c.fault).timeScale;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(kInstrument, 0));
    settings.MapPorts({{1, sim->DevicePath()}});
    settings.store.Write("Optionen", "Sprache", "2");
    link = std::make_unique<link::Link>(ui, settings.store, platform::Timing(scale));
    shell::Frm_Haupt window(MakeServices());
    window.Load();
    window.show();
    window.ProbePort();
    ASSERT_TRUE(link->PortOpen());

    // Every window the sequence opens is closed as soon as it shows; the panel is noted with
    // its mode.
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        if (auto* flash = qobject_cast<firmware::Frm_Flash*>(modal)) {
            opened << QStringLiteral("Frm_Flash %1").arg(app.FirmwareCode);
            QMetaObject::invokeMethod(&testing_support::Find<QPushButton>(*flash, "But_Beenden"),
                                      "click", Qt::QueuedConnection);
            return;
        }
        opened << modal->objectName() + (link->DemoMode() ? " in demo mode" : "");
        QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
    });
    closer.start(5);

    took = Timed([&] { testing_support::Find<QAction>(window, "Mnu_Fernsteuerung").trigger(); },
                 Bound(c.operation, scale));

    EXPECT_EQ(opened, QStringList{c.ending == Ending::DemoPanel ? "Frm_VELTRA in demo mode"
                                                                : "Frm_VELTRA"});
    EXPECT_TRUE(testing_support::Find<QAction>(window, "Mnu_Fernsteuerung").isEnabled());
    EXPECT_FALSE(ui.busyPointer);
    EXPECT_LT(IdleCpuShare(kIdleWindow), kMostIdleCpuShare) << "spins after the operation";
}

// Presses Start/Stop, and once more to stop the continuous run: when it has listed a record,
// or when it has checked the record pointer without finding one (the third blink of the
// activity lamp). A run whose line is lost ends by itself.
void FaultMatrix::PressStartUntilStopped(bool endsByItself) {
    int blinks = 0;
    QColor lastColour;
    bool stopped = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (stopped || !panelState.ContinuousRunning) return;
        const QColor colour = Find<panel::Lamp>(*panel, "Shp_Active").FillColor();
        if (lastColour.isValid() && colour != lastColour) ++blinks;
        lastColour = colour;
        if (panel->Object().Measurements().rowCount() > 2 || blinks >= 3) {
            stopped = true;
            QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
        }
    });
    watch.start(5);
    QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
    EXPECT_NE(stopped, endsByItself) << "the run ended without a stop";
    EXPECT_FALSE(panelState.ContinuousRunning);
}

void FaultMatrix::RunPanelOperation() {
    const MatrixCase& c = GetParam();
    const double scale = Describe(c.fault).timeScale;
    const bool continuous = c.operation == Operation::ContinuousMeasurement;
    const bool startUp = c.operation == Operation::PanelStartUp;
    const int framesBefore =
        kPulseTimeFrames + (continuous ? kSettingsWordFrames : 0) + (startUp ? 0 : kStartUpFrames);
    ASSERT_NO_FATAL_FAILURE(StartStandIn(kInstrument, framesBefore));
    ASSERT_NO_FATAL_FAILURE(MakeLink(scale));
    ASSERT_NO_FATAL_FAILURE(PrepareInstrument(continuous));
    if (!startUp) {
        OpenPanel();
        FillLists();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSetUpUndisturbed(framesBefore));
    const bool succeeds = c.ending == Ending::Succeeds;
    ASSERT_TRUE(succeeds || c.ending == Ending::Fails);

    const auto bound = Bound(c.operation, scale);
    switch (c.operation) {
        case Operation::PanelStartUp:
            took = Timed([this] { OpenPanel(); }, bound);
            EXPECT_EQ(panelState.SettingsWordKnown, succeeds);
            // Read: the stand-in's switch-on word and set current; unread: as designed.
            EXPECT_EQ(Find<QLabel>(*panel, "Lbl_firmware").text(), succeeds ? "4.40" : "none");
            EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Actual").text(), succeeds ? "100" : "");
            EXPECT_EQ(Find<QCheckBox>(*panel, "Chk_Piepser").isChecked(), succeeds);
            if (succeeds) {
                EXPECT_EQ(panelState.SettingsWord, 0x0018);
            }
            break;
        case Operation::SingleMeasurement:
            took = Timed(
                [this] {
                    QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
                },
                bound);
            if (succeeds) {
                // The stand-in's 1.234 milliohm, listed as the third measurement.
                ASSERT_EQ(NewRows().size(), 1);
                EXPECT_EQ(NewRows()[0][0], "Mp:3 ");
                EXPECT_EQ(NewRows()[0][3], "1.234");
                EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "1.234");
            } else {
                EXPECT_TRUE(NewRows().isEmpty());
                EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "----");
            }
            break;
        case Operation::ContinuousMeasurement:
            took =
                Timed([this, &c] { PressStartUntilStopped(c.fault == Fault::LineClosed); }, bound);
            if (succeeds) {
                ASSERT_FALSE(NewRows().isEmpty());
                EXPECT_EQ(NewRows().constLast()[0], "Mp:3 ");
                EXPECT_EQ(NewRows().constLast()[3], "1.234");
            } else {
                EXPECT_TRUE(NewRows().isEmpty());
            }
            break;
        case Operation::Preset:
            // Row 2 set to 150 A, without "Immediate start": the preset alone.
            Find<QCheckBox>(*panel, "Chk_Strom1").setChecked(false);
            Find<QLineEdit>(*panel, "Txt_Strom1").setText("150");
            panelState.PresetCurrent[1] = 150;
            took = Timed(
                [this] {
                    QTest::mouseClick(&Find<QPushButton>(*panel, "But_Strom1"), Qt::LeftButton);
                },
                bound);
            // Shown whether or not the instrument took it; Start reads it back.
            EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Actual").text(), "150");
            EXPECT_TRUE(NewRows().isEmpty());
            EXPECT_EQ(link->LastLinkError().isEmpty(), succeeds) << "A1, the last frame";
            break;
        case Operation::Switch:
            // The buzzer off: the word loses bit 3.
            ASSERT_TRUE(Find<QCheckBox>(*panel, "Chk_Piepser").isChecked());
            took = Timed(
                [this] {
                    QTest::mouseClick(&Find<QCheckBox>(*panel, "Chk_Piepser"), Qt::LeftButton, {},
                                      QPoint(5, 5));
                },
                bound);
            EXPECT_FALSE(Find<QCheckBox>(*panel, "Chk_Piepser").isChecked())
                << "the box keeps the operator's choice";
            EXPECT_EQ(link->LastLinkError().isEmpty(), succeeds) << "T7, the last frame";
            break;
        case Operation::Readout:
            took = Timed([this] { Find<QAction>(*panel, "mnu_readeeprom").trigger(); }, bound);
            if (succeeds) {
                ASSERT_EQ(NewRows().size(), 3);
                for (int slot = 0; slot < 3; ++slot)
                    EXPECT_EQ(NewRows()[slot][0], QStringLiteral("Mpi:%1 ").arg(slot));
            } else {
                EXPECT_TRUE(NewRows().isEmpty());
            }
            break;
        case Operation::Erase:
            took = Timed([this] { Find<QAction>(*panel, "mnu_clear").trigger(); }, bound);
            EXPECT_TRUE(NewRows().isEmpty());
            break;
        case Operation::ConnectionSequence:
        case Operation::FirmwareTransfer:
            FAIL() << "not a panel operation";
    }

    EXPECT_TRUE(Find<QPushButton>(*panel, "But_Start").isEnabled())
        << "the controls are unlocked again";
    EXPECT_FALSE(ui.busyPointer) << "the hourglass is gone";
    EXPECT_FALSE(panel->Session().Busy());
    // The panel's start-up sets its lists up empty: there is nothing earlier to keep.
    if (!startUp) ExpectEarlierRowsKept();
    EXPECT_LT(IdleCpuShare(kIdleWindow), kMostIdleCpuShare) << "spins after the operation";

    if (!succeeds) return;
    // The instrument's memory afterwards, read through the same line.
    switch (c.operation) {
        case Operation::Preset:
            EXPECT_EQ(link->ReadParam16(18).value, 150);
            break;
        case Operation::Switch:
            EXPECT_EQ(link->ReadParam16(1).value, 0x0010);
            break;
        case Operation::Erase:
            // Set only once every slot has been erased.
            EXPECT_EQ(link->ReadParam16(31).value, 0);
            break;
        default:
            break;
    }
}

// The boot loader has no fault script. Noise: its power-up garbage before the ready character.
// The error answer: "!" to a record that comes while it still erases. Silence: no loader on the
// line at all. Late: an erase that ends late, but within the program's wait. The line closed:
// the stand-in killed while the records go out.
void FaultMatrix::RunFirmwareTransfer() {
    const MatrixCase& c = GetParam();
    constexpr double kScale = 0.2;
    app.FirmwareCode = 500;
    const Image image = SampleImage(c.fault == Fault::LineClosed ? 60 : 5);
    {
        QFile file(folder.filePath("MOD06.vfw"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image.text);
    }
    const QString imageOut = folder.filePath("image-out.bin");
    QStringList loader{"--loader", "--image-out", imageOut, "--erase-time"};
    switch (c.fault) {
        case Fault::Noise:
        case Fault::LineClosed:
            loader << "100";
            break;
        case Fault::ErrorLine:
            loader << "60000";
            break;
        case Fault::Late:
            // The program waits 24 ticks of 500 ms for the erase: 2.4 s on this clock.
            loader << "1500";
            break;
        case Fault::Silence:
            loader.clear();  // an instrument, which never sends the ready character
            break;
        case Fault::Checksum:
        case Fault::LatePastTheTimeOut:
            FAIL() << "no case: the loader's answers are single characters without a checksum "
                      "or a time-out";
    }
    sim = std::make_unique<SimProcess>(loader);
    ASSERT_FALSE(sim->DevicePath().isEmpty());
    ASSERT_NO_FATAL_FAILURE(MakeLink(kScale));
    firmware::Frm_Flash window(MakeServices(), folder.filePath("brantor-win"), nullptr);
    window.show();
    const auto& indicator = testing_support::Find<firmware::Indicator>(window, "Shp_Link");
    const auto& progress = testing_support::Find<QLabel>(window, "Lbl_Link");
    auto& receive = testing_support::Find<QPushButton>(window, "But_Empfangsmodus");
    auto& leave = testing_support::Find<QPushButton>(window, "But_Beenden");

    // Silence: the operator leaves after the indicator has blinked a few times. The line
    // closed: the adapter is pulled once the records go out.
    int blinks = 0;
    std::optional<bool> lit;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (c.fault == Fault::Silence) {
            if (lit && *lit != indicator.Lit()) ++blinks;
            lit = indicator.Lit();
            if (blinks == 4) QTest::mouseClick(&leave, Qt::LeftButton);
        }
        if (c.fault == Fault::LineClosed && progress.text().size() == 4) {
            watch.stop();
            sim->StopWith(SIGKILL);
        }
    });
    watch.start(5);

    took = Timed([&] { QTest::mouseClick(&receive, Qt::LeftButton); }, Bound(c.operation, kScale));
    watch.stop();

    switch (c.ending) {
        case Ending::Succeeds:
            EXPECT_EQ(window.TransferEnd(), firmware::transfer_step::End::Done);
            EXPECT_TRUE(platform::WaitUntil(
                [&] {
                    QFile out(imageOut);
                    return out.open(QIODevice::ReadOnly) && out.readAll() == image.data;
                },
                QDeadlineTimer(5s)))
                << "the image arrived whole";
            break;
        case Ending::Fails:
            EXPECT_TRUE(window.TransferEnd() == firmware::transfer_step::End::Error ||
                        window.TransferEnd() == firmware::transfer_step::End::LineFailed);
            EXPECT_TRUE(window.isVisible());
            break;
        case Ending::WaitsUntilExit:
            EXPECT_EQ(window.TransferEnd(), firmware::transfer_step::End::Abandoned);
            EXPECT_FALSE(window.isVisible());
            break;
        case Ending::DemoPanel:
            FAIL() << "not an ending of the transfer";
    }
    EXPECT_TRUE(receive.isEnabled());
    EXPECT_LT(IdleCpuShare(kIdleWindow), kMostIdleCpuShare) << "spins after the operation";
}

TEST_P(FaultMatrix, EndsAsDescribed) {
    const MatrixCase& c = GetParam();
    switch (c.operation) {
        case Operation::ConnectionSequence:
            ASSERT_NO_FATAL_FAILURE(RunConnectionSequence());
            break;
        case Operation::FirmwareTransfer:
            ASSERT_NO_FATAL_FAILURE(RunFirmwareTransfer());
            break;
        default:
            ASSERT_NO_FATAL_FAILURE(RunPanelOperation());
            break;
    }
    EXPECT_EQ(ShownOnce(ui), c.shown);
    // A pulled cable ends an operation at once: no box is repeated. (The connection sequence
    // asks three questions before it knows there is no instrument.)
    if (c.fault == Fault::LineClosed && c.operation != Operation::ConnectionSequence) {
        QStringList every;
        for (const testing_support::ShownMessage& message : ui.messages) every << message.text;
        EXPECT_EQ(every, c.shown);
    }
    const double scale =
        c.operation == Operation::FirmwareTransfer ? 0.2 : Describe(c.fault).timeScale;
    EXPECT_LE(took, Bound(c.operation, scale)) << "waited past its time-outs";
    std::fprintf(stderr, "[ timing ] %s %lld ms\n", NameOf(c).c_str(),
                 static_cast<long long>(took.count()));
}

// ---------------------------------------------------------------------------------------------
// The matrix. "No communication" is the link's own box (a port that fails, or ten tries without
// any answer it could judge); the others are the operation's.

const QString kDemo = DemoOffer();

using enum Fault;
using enum Operation;
using enum Ending;

const MatrixCase kMatrix[] = {
    // Noise before each reply: dropped, the reply read.
    {Noise, ConnectionSequence, Succeeds, {}},
    {Noise, PanelStartUp, Succeeds, {}},
    {Noise, SingleMeasurement, Succeeds, {}},
    {Noise, ContinuousMeasurement, Succeeds, {}},
    {Noise, Preset, Succeeds, {}},
    {Noise, Switch, Succeeds, {}},
    {Noise, Readout, Succeeds, {}},
    {Noise, Erase, Succeeds, {kEraseQuestion}},
    {Noise, FirmwareTransfer, Succeeds, {kFirmwareLoaded}},

    // A bad checksum in every reply: retried, then given up. The instrument has carried each
    // command out, only its reply is spoilt: a preset's "A1" has set its current although the
    // link counts it failed (a parameter write stops at the unacknowledged "T0", so the switch's
    // word never reaches it).
    {Checksum, ConnectionSequence, DemoPanel, {kDemo}},
    {Checksum, PanelStartUp, Fails, {}},
    {Checksum, SingleMeasurement, Fails, {kRecordNotRead}},
    {Checksum, ContinuousMeasurement, Fails, {}},
    {Checksum, Preset, Fails, {}},
    {Checksum, Switch, Fails, {}},
    {Checksum, Readout, Fails, {kSlot99NotRead}},
    {Checksum, Erase, Fails, {kEraseQuestion, kSlot0NotErased}},
    // The loader's answers are single characters without a checksum: no case.

    // The error line to every frame, the command not carried out: retried, then given up.
    {ErrorLine, ConnectionSequence, DemoPanel, {kDemo}},
    {ErrorLine, PanelStartUp, Fails, {}},
    {ErrorLine, SingleMeasurement, Fails, {kRecordNotRead}},
    {ErrorLine, ContinuousMeasurement, Fails, {}},
    {ErrorLine, Preset, Fails, {}},
    {ErrorLine, Switch, Fails, {}},
    {ErrorLine, Readout, Fails, {kSlot99NotRead}},
    {ErrorLine, Erase, Fails, {kEraseQuestion, kSlot0NotErased}},
    {ErrorLine, FirmwareTransfer, Fails, {kTransferFailed}},

    // Silence: every try runs out its time-out. The link tells nothing of it (the caller
    // decides), so a preset or a switch that did not reach the instrument goes untold; the
    // next Start reads the instrument's values back.
    {Silence, ConnectionSequence, DemoPanel, {kDemo}},
    {Silence, PanelStartUp, Fails, {}},
    {Silence, SingleMeasurement, Fails, {kRecordNotRead}},
    {Silence, ContinuousMeasurement, Fails, {}},
    {Silence, Preset, Fails, {}},
    {Silence, Switch, Fails, {}},
    {Silence, Readout, Fails, {kSlot99NotRead}},
    {Silence, Erase, Fails, {kEraseQuestion, kSlot0NotErased}},
    {Silence, FirmwareTransfer, WaitsUntilExit, {}},

    // Replies late, within the time-out.
    {Late, ConnectionSequence, Succeeds, {}},
    {Late, PanelStartUp, Succeeds, {}},
    {Late, SingleMeasurement, Succeeds, {}},
    {Late, ContinuousMeasurement, Succeeds, {}},
    {Late, Preset, Succeeds, {}},
    {Late, Switch, Succeeds, {}},
    {Late, Readout, Succeeds, {}},
    {Late, Erase, Succeeds, {kEraseQuestion}},
    {Late, FirmwareTransfer, Succeeds, {kFirmwareLoaded}},

    // A reply past its time-out is taken by the next try; the replies to the later tries are
    // waited out and thrown away, so that none answers the next transaction.
    {LatePastTheTimeOut, ConnectionSequence, Succeeds, {}},

    // The line closed: the port fails at once, the link says so once, and the operation ends
    // at once with its own message; a continuous run asks to be stopped at the instrument.
    {LineClosed, ConnectionSequence, DemoPanel, {kNoCommunication, kDemo}},
    {LineClosed, PanelStartUp, Fails, {kNoCommunication}},
    {LineClosed, SingleMeasurement, Fails, {kNoCommunication, kRecordNotRead}},
    {LineClosed, ContinuousMeasurement, Fails, {kNoCommunication, kConnectionLost}},
    {LineClosed, Preset, Fails, {kNoCommunication}},
    {LineClosed, Switch, Fails, {kNoCommunication}},
    {LineClosed, Readout, Fails, {kNoCommunication, kSlot99NotRead}},
    {LineClosed, Erase, Fails, {kEraseQuestion, kNoCommunication, kSlot0NotErased}},
    {LineClosed, FirmwareTransfer, Fails, {kTransferFailed}},
};

INSTANTIATE_TEST_SUITE_P(Matrix, FaultMatrix, ::testing::ValuesIn(kMatrix), CaseName);

}  // namespace
}  // namespace brantor
