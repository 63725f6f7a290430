#include "link/instrument_link.h"

#include <QString>

#include "platform/settings_store.h"

namespace brantor::link {

TransactResult InstrumentLink::ReadParam(int address, QByteArrayView readCode) {
    if (DemoMode()) {
        // A value the mirror cannot hold as a number reads as an absent one.
        const std::int32_t stored =
            mirror_.ReadInt(kMirrorSection, QString::number(address)).value_or(0);
        return Transact(readCode, 0, stored);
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
