#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "cli/console_ui.h"
#include "link/link.h"
#include "state/app_state.h"
#include "support/pty_peer.h"
#include "support/scripted_ui.h"
#include "support/temp_settings.h"

namespace brantor::cli {
namespace {

using testing_support::Acknowledgement;
using testing_support::ErrorLine;
using testing_support::PtyPeer;
using Chunks = std::vector<QByteArray>;

}  // namespace

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << OutcomeLine(outcome).toStdString();
}

namespace {

TEST(CliOutput, ARecordLine) {
    records::MeasurementRecord record;
    record.Slot = 5;
    record.ValueText = "1.234";
    record.IsMilliOhm = true;
    record.MeasCurrent = 200;
    record.DateText = "24.12.13";
    record.TimeText = "03:15pm";
    record.SerialNumber = 123;
    record.Empty = false;
    record.Last =
        records::LastMeasurement{200, 1250, 380, 251, -65536, 1500, 4500, 1000, 3000, 1000};
    EXPECT_EQ(RecordLine(record, false),
              "slot=5 value=1.234 unit=mOhm current=200 date=24.12.13 time=03:15pm serial=0123 "
              "empty=0");
    EXPECT_EQ(RecordLine(record, true),
              "slot=5 value=1.234 unit=mOhm current=200 date=24.12.13 time=03:15pm "
              "set_current=200 clamp_sensitivity=12.50 alpha=0.00380 temperature=25.1 "
              "voltage_eut=-655.36 voltage_clamp=15.00 voltage_shunt=45.00 rise=1000 hold=3000 "
              "fall=1000 serial=0123 empty=0");
    EXPECT_EQ(OutcomeLine({true, std::nullopt, std::nullopt, 9600, "", RecordLine(record, false)}),
              RecordLine(record, false));
}

TEST(CliOutput, OutcomeLines) {
    const std::pair<Outcome, const char*> cases[] = {
        {{true, 339, std::nullopt, 9600, "", {}}, "ok value=339 baud=9600"},
        {{true, -2, link::Halves{65535, 65534}, 115200, "", {}},
         "ok value=-2 high=65535 low=65534 baud=115200"},
        {{true, std::nullopt, std::nullopt, 9600, "", {}},
         "ok baud=9600"},  // a plain acknowledgement
        {{false, std::nullopt, std::nullopt, 9600, "Fehler Timeout Kommunikation", {}},
         "fail error=Fehler Timeout Kommunikation"},
        {{false, std::nullopt, std::nullopt, 9600, "", {}},
         "fail error="},  // a language without texts
    };
    for (const auto& [outcome, line] : cases) {
        EXPECT_EQ(OutcomeLine(outcome), line);
        EXPECT_EQ(ExitCode(outcome), outcome.ok ? 0 : 1);
    }
}

TEST(CliOutput, MessageBoxesBecomeLinesAnsweredWithTheFirstButton) {
    QString printed;
    QTextStream stream(&printed);
    ConsoleUi ui(stream);
    using platform::Button;
    using platform::Buttons;
    EXPECT_EQ(ui.MessageBox("Keine Kommunikation", "Titel", Buttons::Ok, platform::Icon::None),
              Button::Ok);
    EXPECT_EQ(ui.MessageBox("b", "t", Buttons::OkCancel, platform::Icon::Error), Button::Ok);
    EXPECT_EQ(ui.MessageBox("c", "t", Buttons::YesNo, platform::Icon::Warning), Button::Yes);
    EXPECT_EQ(ui.MessageBox("d", "t", Buttons::YesNoCancel, platform::Icon::None), Button::Yes);
    EXPECT_EQ(ui.InputBox("Name?", "Eingabe"), "");
    EXPECT_EQ(printed,
              "message: Titel | Keine Kommunikation\nmessage: t | b\nmessage: t | c\n"
              "message: t | d\ninput: Eingabe | Name?\n");
}

// A write on a shortened clock; the peer answers each command as the case says.
class CliWriteTest : public ::testing::Test {
  protected:
    state::AppState app;
    testing_support::ScriptedUi ui;
    testing_support::TempSettings settings;
    PtyPeer peer;
    link::Link link{app, ui, settings.store, platform::Timing(0.2),
                    [this](int) { return peer.DevicePath(); }};
};

TEST_F(CliWriteTest, OutcomeIsTheWritesNotTheClosingT7s) {
    struct Case {
        const char* name;
        QByteArray writeReply;  // answer to T1
        QByteArray endReply;    // answer to T7
        Outcome expected;
    };
    const Case cases[] = {
        {"write refused, T7 acknowledged",
         ErrorLine(),
         Acknowledgement(),
         {false,
          std::nullopt,
          std::nullopt,
          115200,
          "Fehler Daten Kommunkation korrupt",
          {}}},  // switched at try 3
        {"write acknowledged, T7 refused",
         Acknowledgement(),
         ErrorLine(),
         {true, std::nullopt, std::nullopt, 9600, "", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.SetResponder([&c](const QByteArray& frame, int) {
            if (frame.startsWith(":T1")) return Chunks{c.writeReply};
            if (frame.startsWith(":T7")) return Chunks{c.endReply};
            return Chunks{Acknowledgement()};
        });
        peer.ClearReceived();
        ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
        EXPECT_EQ(Execute(link, settings.store, WriteRequest{Width::Bits16, 34, 828}), c.expected);
        ASSERT_FALSE(peer.Received().isEmpty());
        EXPECT_TRUE(peer.Received().back().startsWith(":T7"));
    }
}

TEST_F(CliWriteTest, FailedEnableDoesNotStopTheWrite) {
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    peer.SetResponder([](const QByteArray& frame, int) {
        return Chunks{frame.startsWith(":T8") ? ErrorLine() : Acknowledgement()};
    });
    EXPECT_TRUE(Execute(link, settings.store, WriteRequest{Width::Bits32, 111, -1}).ok);
    EXPECT_EQ(settings.store.Read("EEPROM", "111"), "-1");
}

}  // namespace
}  // namespace brantor::cli
