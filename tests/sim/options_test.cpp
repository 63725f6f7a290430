/*
 * Checks the simulator's command line. ParseCommandLine returns a CommandLine holding either
 * options, an error text, or a request for help. UsageText must name every option and fault kind.
 * Options set up either the instrument or, with --loader, the boot loader, and an option for the
 * other side is refused. The last test fixes the format of a traffic log line.
 */
#include <gtest/gtest.h>

#include "options.h"
#include "traffic_log.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;

TEST(SimOptions, DefaultsAreTheSwitchedOnInstrument) {
    const CommandLine line = ParseCommandLine({});
    ASSERT_TRUE(line.options);
    const Options& o = *line.options;
    EXPECT_FALSE(o.loaderMode);
    EXPECT_EQ(o.instrument.variant, Variant::Baud9600);
    // The default firmware is 340, unlike the 339 that the other tests configure.
    EXPECT_EQ(o.instrument.firmware, 340);
    EXPECT_TRUE(o.instrument.answersTc);
    EXPECT_TRUE(o.instrument.faults.empty());
    EXPECT_EQ(o.loader.eraseTime, 10s);
    EXPECT_FALSE(o.wireTime);
    EXPECT_EQ(o.registerPort, "");
}

TEST(SimOptions, EveryOptionReachesItsSetting) {
    // Both "--name value" and "--name=value" are accepted, and --fault may repeat, keeping its
    // faults in order.
    const CommandLine line =
        ParseCommandLine({"--variant",    "115200",   "--firmware=339", "--serial", "628",
                          "--resistance", "0.0456",   "--spread",       "1.5",      "--records",
                          "100",          "--no-tc",  "--wire-time",    "--fault",  "silent:3",
                          "--fault",      "late:200", "--register",     "COM15",    "--log",
                          "traffic.log",  "--link",   "/tmp/instrument"});
    ASSERT_TRUE(line.options) << line.error;
    const Options& o = *line.options;
    EXPECT_EQ(o.instrument.variant, Variant::Baud115200);
    EXPECT_EQ(o.instrument.firmware, 339);
    EXPECT_EQ(o.instrument.serialNumber, 628);
    EXPECT_DOUBLE_EQ(o.instrument.resistanceMilliOhm, 0.0456);
    EXPECT_DOUBLE_EQ(o.instrument.spreadPercent, 1.5);
    EXPECT_EQ(o.instrument.storedRecords, 100);
    EXPECT_FALSE(o.instrument.answersTc);
    EXPECT_TRUE(o.wireTime);
    EXPECT_EQ(o.instrument.faults,
              (std::vector<Fault>{*ParseFault("silent:3"), *ParseFault("late:200")}));
    EXPECT_EQ(o.registerPort, "COM15");
    EXPECT_EQ(o.logFile, "traffic.log");
    EXPECT_EQ(o.linkPath, "/tmp/instrument");

    const CommandLine loader =
        ParseCommandLine({"--loader", "--erase-time", "250", "--image-out", "image.bin"});
    ASSERT_TRUE(loader.options) << loader.error;
    EXPECT_TRUE(loader.options->loaderMode);
    // --erase-time is read in milliseconds.
    EXPECT_EQ(loader.options->loader.eraseTime, 250ms);
    EXPECT_EQ(loader.options->imageOut, "image.bin");
}

TEST(SimOptions, WrongLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The texts are exactly what the user sees. --register takes COM1 to COM15 spelled exactly so,
    // --records stops at 100, and --resistance must be a positive number.
    const Case cases[] = {
        {{"--variant", "19200"}, "invalid value '19200' for option '--variant'"},
        {{"--firmware", "3.40"}, "invalid value '3.40' for option '--firmware'"},
        {{"--serial", "65536"}, "invalid value '65536' for option '--serial'"},
        {{"--resistance", "0"}, "invalid value '0' for option '--resistance'"},
        {{"--resistance", "nan"}, "invalid value 'nan' for option '--resistance'"},
        {{"--records", "101"}, "invalid value '101' for option '--records'"},
        {{"--fault", "loud"}, "invalid value 'loud' for option '--fault'"},
        {{"--register", "COM0"}, "invalid value 'COM0' for option '--register'"},
        {{"--register", "COM16"}, "invalid value 'COM16' for option '--register'"},
        {{"--register", "com1"}, "invalid value 'com1' for option '--register'"},
        {{"--register", "COM01"}, "invalid value 'COM01' for option '--register'"},
        {{"--log"}, "option '--log' needs a value"},
        {{"--link", ""}, "invalid value '' for option '--link'"},
        {{"--no-tc=1"}, "option '--no-tc' takes no value"},
        {{"--speed", "9600"}, "unknown option '--speed'"},
        {{"9600"}, "unknown option '9600'"},
        {{"--image-out", "x"}, "option '--image-out' applies only with --loader"},
        {{"--loader", "--variant", "9600"}, "option '--variant' does not apply to the boot loader"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_FALSE(line.options);
        EXPECT_FALSE(line.helpAsked);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(SimOptions, HelpDocumentsEveryOptionAndFault) {
    // --help still counts when it comes after valid options, and -h is its short form.
    EXPECT_TRUE(ParseCommandLine({"--records", "3", "--help"}).helpAsked);
    EXPECT_TRUE(ParseCommandLine({"-h"}).helpAsked);
    const std::string usage = UsageText();
    for (const char* word :
         {"--variant",  "--firmware",  "--serial", "--resistance", "--spread",     "--records",
          "--no-tc",    "--wire-time", "--fault",  "--loader",     "--erase-time", "--image-out",
          "--register", "--log",       "--link",   "noise",        "cut",          "checksum",
          "error",      "silent",      "late:MS",  "close"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(SimTrafficLog, LinesSpellOutControlCharacters) {
    // Time is right-aligned seconds with six decimals and the baud is padded. The bytes are
    // quoted, with \r, \n, quotes and backslashes escaped and other bytes written as \xNN. A false
    // last argument adds "(not heard)".
    EXPECT_EQ(LogLine(1250000us, Direction::Received, 9600, ":TB0000AA\r\n"),
              "   1.250000 rx 9600    \":TB0000AA\\r\\n\"");
    EXPECT_EQ(LogLine(2s, Direction::Sent, 115200, std::string("\xFE\x00\"\\", 4), false),
              "   2.000000 tx 115200  \"\\xFE\\x00\\\"\\\\\" (not heard)");
}

}  // namespace
}  // namespace brantor::sim
