#pragma once

#include <chrono>
#include <cstdio>

#include "device.h"
#include "pty_line.h"
#include "traffic_log.h"
#include "transmitter.h"

namespace brantor::sim {

// Serves a device on the line: what arrives goes to the device with the time and the speed the
// program set, what the device sends goes out when it is due. Sleeps in poll between events.
class Server {
  public:
    // Times count from start; log and image may be null.
    Server(Device& device, PtyLine& line, bool wireTime,
           std::chrono::steady_clock::time_point start, std::FILE* log, std::FILE* image);

    enum class End { Signal, HangUp, LineLost };
    // Until a signal arrives on signalFd, or the line hangs up on request or vanishes.
    End Run(int signalFd);

  private:
    SimTime Now() const;
    void Deliver(const Output& output);
    // Writes what is due; true when the line hung up.
    bool SendDue(SimTime now);
    void Log(SimTime at, Direction direction, int baud, std::string_view bytes, bool heard);

    Device& device_;
    PtyLine& line_;
    Transmitter transmitter_;
    std::chrono::steady_clock::time_point start_;
    std::FILE* log_;
    std::FILE* image_;
};

}  // namespace brantor::sim
