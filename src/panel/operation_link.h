#pragma once

#include <functional>
#include <utility>

#include "link/instrument_link.h"

namespace brantor::panel {

// The link as one operation of the panel uses it. Once the line to the instrument is lost, the
// operation sends nothing more: the link has told the operator once, and every later frame would
// only fail against the closed port and tell it again. The next operation tries the line anew,
// so that a device plugged back in is opened again.
class OperationLink : public link::InstrumentLink {
  public:
    // lineKnownLost is told when a transaction finds the line lost (true) and when the first one
    // after that succeeds (false): in between, nothing is known to answer.
    OperationLink(link::InstrumentLink& line, platform::SettingsStore& mirror,
                  std::function<void(bool lost)> lineKnownLost)
        : InstrumentLink(mirror), line_(line), lineKnownLost_(std::move(lineKnownLost)) {}

    link::TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                                  std::int32_t demoValue) override;
    bool DemoMode() const override { return line_.DemoMode(); }
    bool Variant9600() const override { return line_.Variant9600(); }
    // Lost during the operation under way.
    bool LineLost() const override { return lost_; }

    void BeginOperation() { lost_ = false; }

  private:
    void KnowLineLost(bool lost);

    link::InstrumentLink& line_;
    std::function<void(bool lost)> lineKnownLost_;
    bool lost_ = false;
    bool knownLost_ = false;  // across operations, until a transaction succeeds
};

}  // namespace brantor::panel
