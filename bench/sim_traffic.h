#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// What the benchmarks read from the stand-in's traffic log: its own clock, so that what the
// program costs is measured without the stand-in's lateness in sending.
namespace brantor::bench {

// One line of the log ("  12.345678 tx 9600    \"...\"").
struct TrafficChunk {
    double seconds = 0;
    bool sent = false;  // by the stand-in; else received from the program
    int baud = 0;
    int bytes = 0;
};

// The chunks logged after the first offset bytes of the log.
std::vector<TrafficChunk> ReadTraffic(const QString& logFile, qint64 offset = 0);

// Milliseconds from the last chunk of each reply sent to the next frame received: the
// program's own share of a transaction.
std::vector<double> Turnarounds(const std::vector<TrafficChunk>& chunks);

// Milliseconds from each frame received to the next, less the wire time of the reply sent in
// between (ten bit times a character): everything a transaction costs beyond the wire.
std::vector<double> BeyondTheWire(const std::vector<TrafficChunk>& chunks);

// The wire time of every character sent, in seconds.
double ReplyWireSeconds(std::span<const TrafficChunk> chunks);

// Frames received: the chunks received right after a reply (or first), as a frame the pty
// splits is still one transaction.
int FramesReceived(const std::vector<TrafficChunk>& chunks);

double Median(std::vector<double> values);

// Starts brantor-sim with the options and its log in logFile; its device, or "" when it did not
// start.
QString StartSim(QProcess& sim, const QStringList& options, const QString& logFile);

}  // namespace brantor::bench
