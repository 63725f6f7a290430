#include "link/instrument_link.h"

#include <QString>

#include <optional>

#include "platform/settings_store.h"

namespace brantor::link {
namespace {

// What a 16-bit parameter can hold, read signed or unsigned.
bool Fits16Bits(int value) {
    return value >= -32768 && value <= 65535;
}

}  // namespace

TransactResult InstrumentLink::ReadParam(int address, QByteArrayView readCode) {
    if (DemoMode()) {
        // A value the mirror cannot hold as a number reads as an absent one, and so does one too
        // wide for a 16-bit parameter: no instrument delivers it, and the panel counts record
        // slots with what a damaged store holds there.
        std::optional<int> stored = mirror_.ReadInt(kMirrorSection, QString::number(address));
        if (stored && readCode == "T2" && !Fits16Bits(*stored)) stored.reset();
        return Transact(readCode, 0, stored.value_or(0));
    }
    const TransactResult select = Transact("T0", address, 0);
    if (!select) return select;
    return Transact(readCode, 0, 0);
}

Outcome InstrumentLink::WriteParam(int address, std::int32_t value, QByteArrayView writeCode) {
    mirror_.Write(kMirrorSection, QString::number(address), value);
    if (DemoMode()) return Outcome::Succeeded;
    const TransactResult select = Transact("T0", address, 0);
    if (!select) return select.outcome;
    return Transact(writeCode, value, 0).outcome;
}

TransactResult InstrumentLink::ReadParam16(int address) {
    return ReadParam(address, "T2");
}

TransactResult InstrumentLink::ReadParam32(int address) {
    return ReadParam(address, "T4");
}

Outcome InstrumentLink::WriteParam16(int address, std::int32_t value) {
    return WriteParam(address, value, "T1");
}

Outcome InstrumentLink::WriteParam32(int address, std::int32_t value) {
    return WriteParam(address, value, "T3");
}

}  // namespace brantor::link
