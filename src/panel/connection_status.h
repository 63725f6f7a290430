#pragma once

#include <QString>

#include <optional>

namespace brantor::panel {

// What the panel has read of the instrument it talks to.
struct InstrumentIdentity {
    std::optional<int> firmware;      // the firmware number ("T9" item 1), read at start-up
    std::optional<int> serialNumber;  // parameter 34, read with every record

    bool operator==(const InstrumentIdentity&) const = default;
};

// What the panel's status bar tells: the line and what answers on it.
struct ConnectionStatus {
    bool demo = false;
    QString port;  // "COM1: /dev/ttyUSB0"
    int baud = 9600;
    InstrumentIdentity identity;
    bool lineLost = false;  // from an operation that found it lost until a transaction succeeds
};

// "COM1: /dev/ttyUSB0 · 115200 Baud · Serien-Nr. x690123 · Firmware 4.40", each part of the
// instrument once it has been read; "COM1: /dev/ttyUSB0 · Keine Verbindung zum Gerät" while the
// line is lost; "Demo" in demo mode, where no line is used. In the panel's translation, English
// without one.
QString ConnectionStatusText(const ConnectionStatus& status);

}  // namespace brantor::panel
