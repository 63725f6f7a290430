#pragma once

#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include "link/instrument_link.h"

namespace brantor::testing_support {

// An instrument without a line: Transact notes every frame as "code parameter" (in demo mode
// too, where the link sends nothing) and answers at once from a small model. "T0" selects a cell
// of the parameter memory, "T2" and "T4" read it ("T4" with its halves), "T1" and "T3" write it;
// other data commands answer from a table, plain ones acknowledge.
class ScriptedLink : public link::InstrumentLink {
  public:
    explicit ScriptedLink(platform::SettingsStore& mirror) : InstrumentLink(mirror) {}

    link::TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                                  std::int32_t demoValue) override;
    bool DemoMode() const override { return demoMode; }
    bool Variant9600() const override { return variant9600; }
    bool LineLost() const override { return lineLost; }

    std::map<int, std::int32_t> memory;       // parameter memory by address
    std::map<QString, std::int32_t> answers;  // data commands by "code parameter", e.g. "T9 1"
    QSet<QString> failing;                    // frames that are not acknowledged, e.g. "A3 0"
    QSet<int> failingReads;                   // addresses whose reads are not acknowledged
    QSet<QString> refused;  // frames the link refuses, as while another transaction waits: not sent
    bool variant9600 = false;
    bool demoMode = false;  // every transaction answers with its demo value, as the link does
    bool lineLost = false;  // the device is gone: every frame fails

    QStringList frames;                                 // everything sent, in order
    std::function<void(const QString& frame)> onFrame;  // told of each frame as it goes

  private:
    int selected_ = 0;
};

}  // namespace brantor::testing_support
