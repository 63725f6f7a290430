#pragma once

// The instrument's boot loader, as it behaves right after switch-on in loader mode:
//   1. a few characters of power-up garbage, then a pause of half a second;
//   2. the ready character every 200 ms until the program sends it back;
//   3. four decimal digits: the erase code is answered ":" at once, any other code "!";
//   4. erasing for a while: every record that starts meanwhile is answered "!";
//   5. Intel HEX records, one after another without line ends. A record with a bad checksum or
//      a character that is no hex digit is answered "!"; the data of every good data record
//      (type 00) is handed on as image data. Any other character between records is answered
//      "!" too.
// The loader listens at whatever speed the line is set to.

#include <chrono>
#include <string>

#include "device.h"

namespace brantor::sim {

struct LoaderConfig {
    std::chrono::milliseconds eraseTime{10000};
};

class Loader : public Device {
  public:
    explicit Loader(const LoaderConfig& config) : config_(config) {}

    bool Hears(int) const override { return true; }
    Output Receive(SimTime now, int lineBaud, std::string_view bytes) override;
    Output Advance(SimTime now) override;
    std::optional<SimTime> NextWakeUp() const override;

  private:
    enum class Stage { SwitchedOff, AwaitingEcho, AwaitingEraseCode, Programming };

    void Take(char c, SimTime now, Output& output);
    void TakeRecordCharacter(char c, SimTime now, Output& output);

    LoaderConfig config_;
    Stage stage_ = Stage::SwitchedOff;
    SimTime nextReadyAt_{0};
    std::string eraseCode_;
    SimTime erasedAt_{0};
    std::string record_;
    // After a record refused at its start, its remaining characters are passed over.
    bool skippingRecord_ = false;
};

}  // namespace brantor::sim
