// The transfer machine, driven synchronously by scripts of what the loader answers and when the
// timers tick: no port, no timer.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <variant>
#include <vector>

#include "firmware/firmware_image.h"
#include "firmware/firmware_transfer.h"
#include "firmware_printers.h"
#include "support/qt_printers.h"

namespace brantor::firmware {
namespace {

using namespace std::chrono_literals;
using namespace transfer_step;

// The loader's handshake characters, restated so that a changed constant is caught.
const QByteArray kReady = "U";
// The machine sends this on the third link tick after it has echoed the ready character.
const QByteArray kEraseCode = "2741";
// Recorded loader answers: power-up garbage (with and without a stray ready character), the
// ready character, the ":" that allows erasing, a refused record.
const QByteArray kPowerUp("\x00\xF8\x80\xFF", 4);
// The handshake test feeds this as the first arrival to show that its ready character is thrown
// away with the rest.
const QByteArray kPowerUpWithReady("\x00U\xFF", 3);

// 27 characters is the longest record that goes out in one piece; longer ones are split after 25.
const QByteArray kShortRecord = ":080000000102030405060708D4";  // 27 characters, address 0000
const QByteArray kLongRecord =
    ":10010000000102030405060708090A0B0C0D0E0F77";  // 43 characters, address 0100

// What the driver tells the machine.
struct Arrive {
    QByteArray bytes;
};
// Each empty type names one event, which Feed passes to one method of the machine.
struct LinkTick {};
struct TransferTick {};
struct OutputDrained {};
struct OperatorStops {};
struct LineBreaks {};
using Input =
    std::variant<Arrive, LinkTick, TransferTick, OutputDrained, OperatorStops, LineBreaks>;
using Script = std::vector<Input>;

// LineBreaks is the only alternative not tested for, so it falls through to LineFailed. A new
// Input type needs its own branch here, or it would act as a broken line.
TransferSteps Feed(FirmwareTransfer& machine, const Input& input) {
    if (const auto* arrive = std::get_if<Arrive>(&input))
        return machine.BytesArrived(arrive->bytes);
    if (std::holds_alternative<LinkTick>(input)) return machine.LinkTimerTicked();
    if (std::holds_alternative<TransferTick>(input)) return machine.TransferTimerTicked();
    if (std::holds_alternative<OutputDrained>(input)) return machine.AllSent();
    if (std::holds_alternative<OperatorStops>(input)) return machine.Abandon();
    return machine.LineFailed();
}

// Every step the machine asked for while the script played, in order.
TransferSteps Play(FirmwareTransfer& machine, const Script& script) {
    // The steps of each input are appended in input order, so a script's result is the per-input
    // results placed end to end.
    TransferSteps steps;
    for (const Input& input : script) {
        for (TransferStep& step : Feed(machine, input)) steps.push_back(std::move(step));
    }
    return steps;
}

Script Repeated(const Input& input, int times) {
    // Builds a script that holds one input the given number of times, used for runs of timer
    // ticks.
    return Script(static_cast<std::size_t>(times), input);
}

// Parts are joined in the order given, so a script can be built from named stretches such as
// kUpToErasing.
Script Joined(std::initializer_list<Script> parts) {
    Script joined;
    for (const Script& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The machine answers each link tick with a toggle and a restart of the link timer: at 500 ms
// during the handshake and the erasing, and at 200 ms once records go out.
TransferSteps Blinks(int times, std::chrono::milliseconds interval) {
    TransferSteps steps;
    for (int i = 0; i < times; ++i) {
        steps.push_back(ToggleIndicator{});
        steps.push_back(StartLinkTimer{interval});
    }
    return steps;
}

TransferSteps Joined(std::initializer_list<TransferSteps> parts) {
    TransferSteps joined;
    for (const TransferSteps& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The loader as it answers right after power-up, up to the tick that ends the erasing.
const Script kUpToErasing = Joined({{Arrive{kPowerUp}, Arrive{kReady}},
                                    Repeated(LinkTick{}, 3),
                                    {Arrive{":"}},
                                    Repeated(LinkTick{}, 23)});
// kUpToErasing plays the power-up garbage, the ready character, three link ticks (the third brings
// the erase code), the ":" that starts erasing and 23 more ticks. The 24th tick added here ends
// erasing and sends the first record with its transfer timer.
const Script kUpToFirstRecord = Joined({kUpToErasing, {LinkTick{}}});

// A finished machine answers nothing, whatever comes.
void ExpectDeaf(FirmwareTransfer& machine) {
    // This is checked first, so the empty step lists below mean a finished machine and not just
    // one that is still waiting.
    EXPECT_TRUE(machine.Finished());
    for (const Input& input : Script{Arrive{"!U:"}, LinkTick{}, TransferTick{}, OutputDrained{},
                                     OperatorStops{}, LineBreaks{}}) {
        // The variant index tells which event wrongly produced steps.
        EXPECT_TRUE(Feed(machine, input).empty()) << "input " << input.index() << " after the end";
    }
}

TEST(FirmwareTransfer, HandshakeTakesEachAnswerInItsTurn) {
    FirmwareTransfer machine({kShortRecord});
    // Start alone sends nothing: it asks for the input to be discarded, for the 500 ms link timer
    // and for the waiting text.
    EXPECT_EQ(machine.Start(), (TransferSteps{DiscardInput{}, StartLinkTimer{500ms},
                                              ShowProgress{"Link waiting ..."}, DiscardInput{}}));
    // The first characters after power-up are thrown away, even a ready character among them.
    EXPECT_TRUE(Play(machine, {Arrive{kPowerUpWithReady}, Arrive{"\xF8"}}).empty());
    // The first arrival was thrown away whole. The next arrival that holds a ready character gets
    // exactly that character echoed, and the garbage before it is ignored.
    EXPECT_EQ(Play(machine, {Arrive{"\xFF" + kReady}}), TransferSteps{Send{kReady}});
    // Characters during the handshake are not the loader's permission to erase.
    EXPECT_EQ(Play(machine, {LinkTick{}, Arrive{":"}, LinkTick{}, Arrive{kReady}}),
              Blinks(2, 500ms));
    // Neither the ":" nor the second ready character after the echo changed anything; only the
    // third link tick after the echo sends the erase code.
    EXPECT_FALSE(machine.EraseCodeSent());
    EXPECT_EQ(Play(machine, {LinkTick{}}), Joined({Blinks(1, 500ms), {Send{kEraseCode}}}));
    EXPECT_TRUE(machine.EraseCodeSent());
    EXPECT_EQ(Play(machine, {Arrive{kReady}, LinkTick{}}), Blinks(1, 500ms));
    // Only a ":" that arrives after the erase code starts erasing, and the zero byte in front of
    // it does not stop the match.
    EXPECT_EQ(Play(machine, {Arrive{QByteArray("\x00:", 2)}}),
              TransferSteps{ShowProgress{"Erase Flash"}});
    EXPECT_EQ(Play(machine, Repeated(LinkTick{}, 23)), Blinks(23, 500ms));
    // The 24th tick ends the erasing: faster blinking, and the first record goes out.
    EXPECT_EQ(Play(machine, {LinkTick{}}),
              (TransferSteps{ToggleIndicator{}, StartLinkTimer{200ms}, ShowProgress{"0000"},
                             Send{kShortRecord}, StartTransferTimer{29ms}}));
    // The machine now waits for its transfer timer.
    EXPECT_FALSE(machine.Finished());
}

TEST(FirmwareTransfer, CheckedImageGoesOutRecordByRecordToDone) {
    // CheckImage drops the stop line and everything after it, so only the two data records reach
    // the machine.
    const auto image = CheckImage(kShortRecord + "\r\n" + kLongRecord +
                                  "\r\n:020000040020DA\r\n:0400000500000100F6\r\n:00000001FF\r\n");
    ASSERT_TRUE(std::holds_alternative<CheckedImage>(image));
    FirmwareTransfer machine(std::get<CheckedImage>(image));
    machine.Start();
    Play(machine, kUpToErasing);
    EXPECT_EQ(Play(machine, {LinkTick{}}),
              (TransferSteps{ToggleIndicator{}, StartLinkTimer{200ms}, ShowProgress{"0000"},
                             Send{kShortRecord}, StartTransferTimer{29ms}}));
    // A link tick while a record is out only blinks and never sends.
    EXPECT_EQ(Play(machine, {LinkTick{}}), Blinks(1, 200ms));
    // No answer came for the first record, yet the transfer tick sends the next one, so silence
    // counts as acceptance. The progress text is the record's address field, "0100".
    EXPECT_EQ(Play(machine, {TransferTick{}}),
              (TransferSteps{ShowProgress{"0100"}, Send{kLongRecord.first(25)},
                             StartTransferTimer{26ms}}));
    EXPECT_EQ(Play(machine, {TransferTick{}}),
              (TransferSteps{Send{kLongRecord.sliced(25)}, StartTransferTimer{29ms}}));
    // With no record left, the tick asks to wait until the port has sent everything.
    EXPECT_EQ(Play(machine, {TransferTick{}}), TransferSteps{AwaitSent{}});
    EXPECT_EQ(Play(machine, {LinkTick{}}), Blinks(1, 200ms));
    // Draining starts a 50 ms wait for the loader's final answer. The CR LF that arrives meanwhile
    // holds no complaint, so the next tick ends with Done.
    EXPECT_EQ(Play(machine, {OutputDrained{}}), TransferSteps{StartTransferTimer{50ms}});
    EXPECT_EQ(Play(machine, {Arrive{"\r\n"}, TransferTick{}}),
              (TransferSteps{ShowProgress{"Done"}, Finished{End::Done}}));
    ExpectDeaf(machine);
}

TEST(FirmwareTransfer, RecordsLongerThan27CharactersGoOutIn25AndTheRest) {
    struct Case {
        QByteArray record;
        TransferSteps steps;  // from the record's start to the end of its answer
    };
    // This record is one character over the one-piece limit, so it goes out as 25 characters and a
    // 3-character rest.
    const QByteArray record28 = kShortRecord + "0";
    const Case cases[] = {
        {kShortRecord,
         {ShowProgress{"0000"}, Send{kShortRecord}, StartTransferTimer{29ms}, AwaitSent{}}},
        {record28,
         {ShowProgress{"0000"}, Send{record28.first(25)}, StartTransferTimer{26ms}, Send{"D40"},
          StartTransferTimer{29ms}, AwaitSent{}}},
        {kLongRecord,
         {ShowProgress{"0100"}, Send{kLongRecord.first(25)}, StartTransferTimer{26ms},
          Send{"08090A0B0C0D0E0F77"}, StartTransferTimer{29ms}, AwaitSent{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        FirmwareTransfer machine({c.record});
        machine.Start();
        // Three transfer ticks cover at most two pieces and the drain request. Ticks after
        // AwaitSent must add no steps, or the tail compared below would not match.
        const TransferSteps steps =
            Play(machine, Joined({kUpToFirstRecord, Repeated(TransferTick{}, 3)}));
        // Only the tail is compared, because the handshake before it is the same in every case.
        const TransferSteps fromRecord(steps.end() - static_cast<std::ptrdiff_t>(c.steps.size()),
                                       steps.end());
        EXPECT_EQ(fromRecord, c.steps);
    }
}

// What a whole run sent, showed and how it ended.
struct Outcome {
    std::vector<QByteArray> sent;
    QStringList progress;
    // Stays empty until a Finished step is seen.
    std::optional<End> end;
};

// Collects what was sent and shown, and allows at most one Finished step, which must be the last
// one.
Outcome OutcomeOf(const TransferSteps& steps) {
    Outcome outcome;
    for (const TransferStep& step : steps) {
        if (const auto* send = std::get_if<Send>(&step)) outcome.sent.push_back(send->bytes);
        if (const auto* show = std::get_if<ShowProgress>(&step))
            outcome.progress.append(show->text);
        if (const auto* finished = std::get_if<Finished>(&step)) {
            EXPECT_FALSE(outcome.end) << "finished twice";
            // Comparing addresses checks that this very element is the last one, and not just a
            // step equal to it.
            EXPECT_EQ(&step, &steps.back()) << "steps after the end";
            outcome.end = finished->end;
        }
    }
    return outcome;
}

// Stops before the erase code end the run with no "Error" text. Once the erase code is out, even
// during erasing, those scripts go on to kFinalCollection, and the run shows "Error" although it
// ends Abandoned; a ":" arriving after the stop does not bring "Erase Flash". A broken line ends
// the run with LineFailed and no "Error" text.
struct RunCase {
    const char* what;
    std::vector<QByteArray> records;
    Script script;  // from Start on
    std::vector<QByteArray> sent;
    QStringList progress;
    End end;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.what;
}

// After the last record has drained, this transfer tick reads the final answer, and it is what
// lets a stopped or refused run finish.
const Script kFinalCollection = {OutputDrained{}, TransferTick{}};

class TransferRun : public ::testing::TestWithParam<RunCase> {};

// A "!" or "$" among the loader's characters is a complaint. After a complaint or a stop, a split
// record still gets its rest sent, but no further record goes out. The first cause wins: a stop
// and then a refusal ends Abandoned, and a refusal and then a stop ends Error. A stop during the
// last record with a clean answer still ends Done.
TEST_P(TransferRun, EndsAsTheLoaderAndTheOperatorSay) {
    const RunCase& c = GetParam();
    // The records come as a std::vector in RunCase and are copied into the QList that the machine
    // takes.
    FirmwareTransfer machine(QList<QByteArray>(c.records.begin(), c.records.end()));
    // Start's own steps are joined in front, so the "Link waiting ..." text counts in the outcome.
    const Outcome outcome = OutcomeOf(Joined({machine.Start(), Play(machine, c.script)}));
    EXPECT_EQ(outcome.sent, c.sent);
    EXPECT_EQ(outcome.progress, c.progress);
    ASSERT_TRUE(outcome.end.has_value());
    EXPECT_EQ(*outcome.end, c.end);
    ExpectDeaf(machine);
}

// These are the two pieces kLongRecord is split into, under the names the expected send lists use.
const QByteArray kLongFirst = kLongRecord.first(25);
const QByteArray kLongRest = kLongRecord.sliced(25);

INSTANTIATE_TEST_SUITE_P(
    Runs, TransferRun,
    ::testing::Values(
        RunCase{"refused one-piece record: the next one is not sent",
                {kShortRecord, kLongRecord},
                Joined({kUpToFirstRecord, {Arrive{"!"}, TransferTick{}}, kFinalCollection}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Error},
        RunCase{"dollar between the two pieces: the rest goes out, then it stops",
                {kLongRecord, kShortRecord},
                Joined({kUpToFirstRecord,
                        {Arrive{"$"}, TransferTick{}, TransferTick{}},
                        kFinalCollection}),
                {kReady, kEraseCode, kLongFirst, kLongRest},
                {"Link waiting ...", "Erase Flash", "0100", "Error"},
                End::Error},
        RunCase{"complaint amid other characters after the second piece",
                {kLongRecord, kShortRecord},
                Joined({kUpToFirstRecord,
                        {TransferTick{}, Arrive{"\r\n"}, Arrive{"ok!"}, TransferTick{}},
                        kFinalCollection}),
                {kReady, kEraseCode, kLongFirst, kLongRest},
                {"Link waiting ...", "Erase Flash", "0100", "Error"},
                End::Error},
        RunCase{
            "second record refused after the first was accepted",
            {kShortRecord, kLongRecord},
            Joined({kUpToFirstRecord,
                    {Arrive{"\r\n"}, TransferTick{}, TransferTick{}, Arrive{"!"}, TransferTick{}},
                    kFinalCollection}),
            {kReady, kEraseCode, kShortRecord, kLongFirst, kLongRest},
            {"Link waiting ...", "Erase Flash", "0000", "0100", "Error"},
            End::Error},
        RunCase{"complaint in the final answer",
                {kShortRecord},
                Joined({kUpToFirstRecord,
                        {TransferTick{}, OutputDrained{}, Arrive{"!"}, TransferTick{}}}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Error},
        RunCase{
            "refused record and a complaining final answer: one Error",
            {kShortRecord, kLongRecord},
            Joined({kUpToFirstRecord,
                    {Arrive{"!"}, TransferTick{}, OutputDrained{}, Arrive{"!"}, TransferTick{}}}),
            {kReady, kEraseCode, kShortRecord},
            {"Link waiting ...", "Erase Flash", "0000", "Error"},
            End::Error},
        RunCase{"complaint while the output drains belongs to the final answer",
                {kShortRecord},
                Joined({kUpToFirstRecord,
                        {TransferTick{}, Arrive{"$"}, OutputDrained{}, TransferTick{}}}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Error},
        RunCase{"stopped while waiting for the first characters",
                {kShortRecord},
                {OperatorStops{}},
                {},
                {"Link waiting ..."},
                End::Abandoned},
        RunCase{"stopped while waiting for the ready character",
                {kShortRecord},
                {Arrive{kPowerUp}, OperatorStops{}},
                {},
                {"Link waiting ..."},
                End::Abandoned},
        RunCase{"stopped after the ready character was echoed",
                {kShortRecord},
                {Arrive{kPowerUp}, Arrive{kReady}, LinkTick{}, LinkTick{}, OperatorStops{}},
                {kReady},
                {"Link waiting ..."},
                End::Abandoned},
        RunCase{"stopped after the erase code, before the loader allowed erasing",
                {kShortRecord},
                Joined({{Arrive{kPowerUp}, Arrive{kReady}},
                        Repeated(LinkTick{}, 3),
                        {OperatorStops{}, Arrive{":"}, LinkTick{}},
                        kFinalCollection}),
                {kReady, kEraseCode},
                {"Link waiting ...", "Error"},
                End::Abandoned},
        RunCase{"stopped while the loader erases: no record is sent",
                {kShortRecord},
                Joined({{Arrive{kPowerUp}, Arrive{kReady}},
                        Repeated(LinkTick{}, 3),
                        {Arrive{":"}},
                        Repeated(LinkTick{}, 5),
                        {OperatorStops{}},
                        Repeated(LinkTick{}, 30),
                        kFinalCollection}),
                {kReady, kEraseCode},
                {"Link waiting ...", "Erase Flash", "Error"},
                End::Abandoned},
        RunCase{"stopped during a record: it completes, the next is kept back",
                {kShortRecord, kLongRecord},
                Joined({kUpToFirstRecord, {OperatorStops{}, TransferTick{}}, kFinalCollection}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Abandoned},
        RunCase{"stopped between the two pieces: the rest still goes out",
                {kLongRecord, kShortRecord},
                Joined({kUpToFirstRecord,
                        {OperatorStops{}, TransferTick{}, TransferTick{}},
                        kFinalCollection}),
                {kReady, kEraseCode, kLongFirst, kLongRest},
                {"Link waiting ...", "Erase Flash", "0100", "Error"},
                End::Abandoned},
        RunCase{"stopped, then the record refused",
                {kShortRecord, kLongRecord},
                Joined({kUpToFirstRecord,
                        {OperatorStops{}, Arrive{"!"}, TransferTick{}},
                        kFinalCollection}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Abandoned},
        RunCase{"stopped after a refused record: the refusal stays the cause",
                {kShortRecord, kLongRecord},
                Joined({kUpToFirstRecord,
                        {Arrive{"!"}, TransferTick{}, OperatorStops{}},
                        kFinalCollection}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Error},
        RunCase{"stopped during the last record: nothing left to stop",
                {kShortRecord},
                Joined({kUpToFirstRecord, {OperatorStops{}, TransferTick{}}, kFinalCollection}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Done"},
                End::Done},
        RunCase{"stopped during the final answer, which complains",
                {kShortRecord},
                Joined({kUpToFirstRecord,
                        {TransferTick{}, OutputDrained{}, OperatorStops{}, Arrive{"$"},
                         TransferTick{}}}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000", "Error"},
                End::Abandoned},
        RunCase{"line fails while waiting for the loader",
                {kShortRecord},
                {Arrive{kPowerUp}, LineBreaks{}},
                {},
                {"Link waiting ..."},
                End::LineFailed},
        RunCase{"line fails while the loader erases",
                {kShortRecord},
                Joined({kUpToErasing, {LineBreaks{}}}),
                {kReady, kEraseCode},
                {"Link waiting ...", "Erase Flash"},
                End::LineFailed},
        RunCase{"line fails between the two pieces",
                {kLongRecord},
                Joined({kUpToFirstRecord, {LineBreaks{}}}),
                {kReady, kEraseCode, kLongFirst},
                {"Link waiting ...", "Erase Flash", "0100"},
                End::LineFailed},
        RunCase{"line fails while the output drains",
                {kShortRecord},
                Joined({kUpToFirstRecord, {TransferTick{}, LineBreaks{}}}),
                {kReady, kEraseCode, kShortRecord},
                {"Link waiting ...", "Erase Flash", "0000"},
                End::LineFailed}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character of the description becomes '_'.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace brantor::firmware
