/*
 * Turns the argument list into Options. Each option is looked up in one of two tables: flags that
 * take no value, and options whose setter parses and stores a value, given either as
 * "--name=value" or as the next argument. The first error, help request or version request ends
 * parsing with result.options left empty. Every name seen is recorded, and after the loop the
 * names that do not fit the chosen mode (loader or instrument) are rejected, so the position of
 * --loader on the line does not matter.
 */
#include "options.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>

namespace brantor::sim {
namespace {

// The whole text must be consumed, so "12x" and " 12" are rejected. Bounds are inclusive. The
// negated comparison also rejects a parsed NaN for floating-point targets.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= lowest && value <= highest))
        return std::nullopt;
    return value;
}

using Setter = std::function<bool(const std::string&)>;

// Stores the number when the text is one within the bounds.
template <typename Number>
Setter NumberInto(Number& target, Number lowest, Number highest) {
    // The setter keeps a reference to the target, which must outlive it. Here both live in
    // ParseCommandLine.
    return [&target, lowest, highest](const std::string& text) {
        const auto value = ParseNumber(text, lowest, highest);
        if (value) target = *value;
        return value.has_value();
    };
}

// Empty text is stored but reported as invalid, which fails the whole command line.
Setter TextInto(std::string& target) {
    return [&target](const std::string& text) {
        target = text;
        return !text.empty();
    };
}

// Accepts COM1 to COM15. The check on the first digit rejects leading zeros such as "COM05", which
// the number parse alone would allow.
bool IsPortName(const std::string& text) {
    return text.starts_with("COM") && ParseNumber(text.substr(3), 1, 15) &&
           text.substr(3, 1) != "0";
}

const std::set<std::string> kLoaderOnly{"--erase-time", "--image-out"};
const std::set<std::string> kInstrumentOnly{"--variant", "--firmware", "--serial", "--resistance",
                                            "--spread",  "--records",  "--no-tc",  "--fault"};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    CommandLine result;
    std::set<std::string> given;
    // Returns a copy of the result carrying the error, with options still nullopt.
    const auto fail = [&result](std::string error) {
        result.error = std::move(error);
        return result;
    };

    const std::map<std::string, Setter> withValue{
        {"--variant",
         [&](const std::string& v) {
             if (v != "9600" && v != "115200") return false;
             options.instrument.variant = v == "9600" ? Variant::Baud9600 : Variant::Baud115200;
             return true;
         }},
        {"--firmware", NumberInto(options.instrument.firmware, 0, 65535)},
        {"--serial", NumberInto(options.instrument.serialNumber, 0, 65535)},
        {"--resistance", NumberInto(options.instrument.resistanceMilliOhm, 1e-9, 1e9)},
        {"--spread", NumberInto(options.instrument.spreadPercent, 0.0, 50.0)},
        {"--records", NumberInto(options.instrument.storedRecords, 0, kSlotCount)},
        {"--fault",
         [&](const std::string& v) {
             const auto fault = ParseFault(v);
             if (fault) options.instrument.faults.push_back(*fault);
             return fault.has_value();
         }},
        {"--erase-time",
         [&](const std::string& v) {
             const auto ms = ParseNumber(v, 0, 600000);
             if (ms) options.loader.eraseTime = std::chrono::milliseconds(*ms);
             return ms.has_value();
         }},
        {"--image-out", TextInto(options.imageOut)},
        {"--register",
         [&](const std::string& v) {
             // The text is stored before it is checked. A bad port name fails the whole parse
             // anyway, so the stored value is never used.
             options.registerPort = v;
             return IsPortName(v);
         }},
        {"--log", TextInto(options.logFile)},
        {"--link", TextInto(options.linkPath)},
    };
    const std::map<std::string, std::function<void()>> flags{
        {"--no-tc", [&] { options.instrument.answersTc = false; }},
        {"--wire-time", [&] { options.wireTime = true; }},
        {"--loader", [&] { options.loaderMode = true; }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only names starting with "--" are split, at the first "=". "--log=a=b" gives the log
        // file "a=b", while "-h=x" stays a whole name and is unknown.
        if (const auto equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // Help and version return at once, so arguments after them are never looked at, not even
        // invalid ones.
        if (name == "--help" || name == "-h") {
            result.helpAsked = true;
            return result;
        }
        if (name == "--version") {
            result.versionAsked = true;
            return result;
        }
        // Names are recorded before they are known to be valid. An unknown name fails in this same
        // pass anyway.
        given.insert(name);
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (value) return fail("option '" + name + "' takes no value");
            flag->second();
            continue;
        }
        const auto setter = withValue.find(name);
        // The message quotes the whole argument, including any "=value".
        if (setter == withValue.end()) return fail("unknown option '" + arguments[i] + "'");
        if (!value) {
            if (i + 1 == arguments.size()) return fail("option '" + name + "' needs a value");
            // The next argument is taken as the value even when it looks like an option: "--log
            // --loader" names the log file "--loader". Value options given twice keep the last
            // value, except --fault, which appends.
            value = arguments[++i];
        }
        if (!setter->second(*value))
            return fail("invalid value '" + *value + "' for option '" + name + "'");
    }

    // Checked after all arguments have been read, so the mode is known whatever the order.
    const std::set<std::string>& misplaced = options.loaderMode ? kInstrumentOnly : kLoaderOnly;
    for (const std::string& name : given)
        if (misplaced.contains(name))
            return fail("option '" + name + "' " +
                        (options.loaderMode ? "does not apply to the boot loader"
                                            : "applies only with --loader"));
    result.options = std::move(options);
    return result;
}

std::string UsageText() {
    return R"(Usage: brantor-sim [OPTION]...
A simulated BRANTOR instrument, or its boot loader, on a pseudo-terminal. The first line of
output is the device the program opens; the stand-in serves until SIGTERM or SIGINT.

Instrument:
  --variant 9600|115200   the instrument's speed and record layout (default 9600); it
                          answers only when the line is set to that speed
  --firmware N            firmware number answered to T9 item 1: 340 is version 3.40
                          (default 340)
  --serial N              serial number, parameter 34 (default 123)
  --resistance MILLIOHM   resistance of the test object (default 1.234)
  --spread PERCENT        each measurement lies within this many per cent of it (default 0)
  --records N             records stored in the ring at switch-on, 0..100 (default 0)
  --no-tc                 never answer TC, as an instrument with outdated firmware
  --fault FAULT           misbehave as FAULT says (below); may be given several times

Boot loader:
  --loader                play the boot loader of a firmware update instead, at any speed
  --erase-time MS         how long erasing the flash takes (default 10000)
  --image-out FILE        write the data of every accepted data record to FILE

Both:
  --wire-time             send each character in ten bit times at the line speed
  --register COMn         map port COMn (COM1..COM15) of brantor-win's settings to this line
  --link PATH             keep a symbolic link PATH to this line while serving, removed at
                          the end; a link left by an earlier run is replaced. A port that
                          names PATH finds the stand-in again after a restart, as a USB
                          adapter is found again after re-plugging
  --log FILE              write every chunk received and sent, with times, to FILE
  --help                  show this text
  --version               print the version

Faults (FAULT), each for the next N frames, or for every frame when N is left out:
  noise[:N]               garbage characters, then the reply 30 ms later
  cut[:N]                 only the first half of the reply
  checksum[:N]            a wrong checksum in the reply's first line
  error[:N]               the error line instead of the reply; the command is not carried out
  silent[:N]              no answer; the command is not carried out
  late:MS[:N]             the reply MS milliseconds late
  close                   hang up the line instead of answering the next frame, then exit
  ok:N                    answer the next N frames normally, then the faults after it
Faults given one after another run in turn: "--fault silent:3 --fault error:1" leaves three
frames unanswered, answers the fourth with the error line and then behaves. Only frames sent at
the instrument's speed count.
)";
}

}  // namespace brantor::sim
