/*
 * Reads the simulator's traffic log into timed chunks (time, direction, baud, byte count) and
 * turns them into per-transaction timings for the benchmarks. ForEachFrameStart gives the one rule
 * every measure shares: a frame starts at the first received chunk, or at the first received chunk
 * after any sent one. Turnarounds, BeyondTheWire and FramesReceived all walk the chunks through
 * it. StartSim launches the simulator with its log and returns the device it prints first.
 */
#include "sim_traffic.h"

#include <QFile>

#include <algorithm>

namespace brantor::bench {
namespace {

constexpr int kStartLimitMs = 5000;
constexpr double kBitsPerCharacter = 10;  // start bit, eight data bits, stop bit

// The bytes of a logged chunk: "\r", "\n", "\\" and "\"" stand for one byte, "\xHH" too.
int SpeltBytes(QByteArrayView spelt) {
    int bytes = 0;
    // Each pass counts one byte. At a backslash the index skips the escape's tail. For example,
    // A\x0D\r gives i 0, then 1→4→5, then 5→6→7, so the result is 3.
    for (qsizetype i = 0; i < spelt.size(); ++i, ++bytes) {
        if (spelt[i] != '\\') continue;
        i += spelt.sliced(i).startsWith("\\x") ? 3 : 1;
    }
    return bytes;
}

// Whether a chunk received starts a frame: the first one, or the first after a reply.
template <class Visit>
void ForEachFrameStart(const std::vector<TrafficChunk>& chunks, Visit visit) {
    // Starts true so that a received chunk at the very beginning counts as a frame, with no reply
    // before it.
    bool replied = true;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].sent) {
            replied = true;
        } else if (replied) {
            visit(i);
            replied = false;
        }
    }
}

}  // namespace

std::vector<TrafficChunk> ReadTraffic(const QString& logFile, qint64 offset) {
    QFile file(logFile);
    std::vector<TrafficChunk> chunks;
    // A log that cannot be opened, or an offset past what seek accepts, gives no chunks, just as
    // an empty log does.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset)) return chunks;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The quotes are found in the raw line, so blanks inside the logged bytes still count, and
        // simplified() cannot fold them away.
        const qsizetype first = line.indexOf('"');
        const qsizetype last = line.lastIndexOf('"');
        // Lines with fewer than four fields or without a quoted pair are skipped rather than
        // logged as zero-byte chunks.
        if (fields.size() < 4 || first < 0 || last <= first) continue;
        // A time or baud that does not parse becomes 0. A baud of 0 keeps the chunk out of
        // ReplyWireSeconds.
        chunks.push_back({fields[0].toDouble(), fields[1] == "tx", fields[2].toInt(),
                          SpeltBytes(QByteArrayView(line).sliced(first + 1, last - first - 1))});
    }
    return chunks;
}

std::vector<double> Turnarounds(const std::vector<TrafficChunk>& chunks) {
    std::vector<double> gaps;
    ForEachFrameStart(chunks, [&](std::size_t i) {
        // For i > 0 a frame start always follows a sent chunk, so chunk i-1 is the last chunk of
        // the reply. The first chunk has no gap.
        if (i > 0) gaps.push_back((chunks[i].seconds - chunks[i - 1].seconds) * 1e3);
    });
    return gaps;
}

std::vector<double> BeyondTheWire(const std::vector<TrafficChunk>& chunks) {
    std::vector<std::size_t> starts;
    ForEachFrameStart(chunks, [&](std::size_t i) { starts.push_back(i); });
    std::vector<double> beyond;
    // A transaction runs from one frame start up to the next, so the last frame, with no
    // successor, yields no value.
    for (std::size_t n = 1; n < starts.size(); ++n) {
        const std::span<const TrafficChunk> transaction(chunks.begin() + starts[n - 1],
                                                        chunks.begin() + starts[n]);
        const double seconds = chunks[starts[n]].seconds - transaction.front().seconds;
        // Example: frames at 1.000 s and 1.050 s with a 22-byte reply at 9600 baud (22×10/9600 ≈
        // 22.9 ms) give 27.1 ms.
        beyond.push_back((seconds - ReplyWireSeconds(transaction)) * 1e3);
    }
    return beyond;
}

double ReplyWireSeconds(std::span<const TrafficChunk> chunks) {
    double seconds = 0;
    for (const TrafficChunk& chunk : chunks)
        if (chunk.sent && chunk.baud > 0) seconds += chunk.bytes * kBitsPerCharacter / chunk.baud;
    return seconds;
}

int FramesReceived(const std::vector<TrafficChunk>& chunks) {
    int frames = 0;
    ForEachFrameStart(chunks, [&](std::size_t) { ++frames; });
    return frames;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With an even count this takes the upper middle: {1,2,3,4} gives 3.
    return values[values.size() / 2];
}

QString StartSim(QProcess& sim, const QStringList& options, const QString& logFile) {
    sim.start(BRANTOR_SIM_PATH, options + QStringList{"--log", logFile});
    // Nothing printed within five seconds counts as not started. Otherwise the first line printed
    // names the device.
    if (!sim.waitForReadyRead(kStartLimitMs)) return {};
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

}  // namespace brantor::bench
