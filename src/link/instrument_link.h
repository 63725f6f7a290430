#pragma once

#include <QByteArrayView>

#include <cstdint>

#include "link/results.h"

namespace brantor::platform {
class SettingsStore;
}

namespace brantor::link {

// Settings section that mirrors every parameter written, by decimal address; in demo mode it
// stands in for the instrument's parameter memory.
inline constexpr char kMirrorSection[] = "EEPROM";

// What the windows and the panel's session need of the instrument: transactions, and the
// parameter memory built on them and on the "EEPROM" mirror. The link implements it on the serial
// line; tests implement Transact with a script.
class InstrumentLink {
  public:
    virtual ~InstrumentLink() = default;

    // Sends one command and waits for its acknowledged reply. In demo mode it answers at once
    // with the demo value.
    virtual TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                                    std::int32_t demoValue) = 0;
    virtual bool DemoMode() const = 0;
    // True when the instrument last acknowledged at 9600 baud, and in demo mode.
    virtual bool Variant9600() const = 0;
    // The line to the instrument is gone: the device vanished under the port, or the port could
    // not be opened again. Demo mode has no line to lose.
    virtual bool LineLost() const = 0;

    // "T0" with the address, then "T2" or "T4". In demo mode the mirror answers.
    TransactResult ReadParam16(int address);
    TransactResult ReadParam32(int address);
    // The value goes into the mirror first, whatever follows; then "T0" and "T1" or "T3".
    Outcome WriteParam16(int address, std::int32_t value);
    Outcome WriteParam32(int address, std::int32_t value);

  protected:
    explicit InstrumentLink(platform::SettingsStore& mirror) : mirror_(mirror) {}

  private:
    TransactResult ReadParam(int address, QByteArrayView readCode);
    Outcome WriteParam(int address, std::int32_t value, QByteArrayView writeCode);

    platform::SettingsStore& mirror_;
};

}  // namespace brantor::link
