/*
 * Runs brantor-sim as a child process with a link path and a traffic log in a temporary folder of
 * this object's own. The constructor waits for the first line of output to learn the pty.
 * ReceivedFrames later reads the log: it decodes the quoted chunk of each heard "rx" line with
 * Unspelt, joins the chunks and cuts them into frames at line feeds. The destructor sends SIGTERM
 * and falls back to SIGKILL.
 */
#include "support/sim_process.h"

#include <QDeadlineTimer>
#include <QFile>

#include <signal.h>

#include <algorithm>

namespace brantor::testing_support {
namespace {

// One limit serves three waits: for the first output line, for the process to end after SIGTERM,
// and for ExitCode.
constexpr int kStartLimitMs = 5000;

// The bytes of a log line's quoted chunk: \r, \n, \\, \" and \xHH spelt out.
QByteArray Unspelt(QByteArrayView spelt) {
    QByteArray bytes;
    for (qsizetype i = 0; i < spelt.size(); ++i) {
        // A backslash that is the last byte has nothing to escape and is kept as it is.
        if (spelt[i] != '\\' || i + 1 == spelt.size()) {
            bytes += spelt[i];
            continue;
        }
        const char escaped = spelt[++i];
        if (escaped == 'r') {
            bytes += '\r';
        } else if (escaped == 'n') {
            bytes += '\n';
        } else if (escaped == 'x') {
            // Takes up to two hex digits after the x, so "\x41" gives 'A'; fewer digits are read
            // as far as they go.
            bytes +=
                static_cast<char>(spelt.sliced(i + 1, std::min<qsizetype>(2, spelt.size() - i - 1))
                                      .toByteArray()
                                      .toInt(nullptr, 16));
            i += 2;
        } else {
            bytes += escaped;
        }
    }
    return bytes;
}

}  // namespace

SimProcess::SimProcess(const QStringList& arguments, const QString& configHome) {
    // Only a given config home overrides XDG_CONFIG_HOME; otherwise the child inherits the
    // environment unchanged.
    if (!configHome.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        process_.setProcessEnvironment(environment);
    }
    QStringList options = arguments;
    const qsizetype linkGiven = options.indexOf("--link");
    // A --link from the caller is honoured and its value remembered; otherwise a link inside dir_
    // is added, so parallel tests never share one path.
    const QString link = linkGiven >= 0 ? options.value(linkGiven + 1) : dir_.filePath("line");
    if (linkGiven < 0) options << "--link" << link;
    process_.start(BRANTOR_SIM_PATH, options << "--log" << dir_.filePath("traffic"));
    // The first line the stand-in prints is its device, once its link is made.
    const QDeadlineTimer deadline(kStartLimitMs);
    // Stops at a whole line, at the deadline, or when the process has already exited, whichever
    // comes first.
    while (!process_.canReadLine() && !deadline.hasExpired() &&
           process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    // With no line, readLine gives an empty result, so devicePath_ stays empty and DevicePath
    // reports the failed start.
    ptyDevice_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    if (!ptyDevice_.isEmpty()) devicePath_ = link;
}

SimProcess::~SimProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // After SIGTERM the process gets kStartLimitMs to exit; only then is it killed and waited for
    // without a limit.
    if (!process_.waitForFinished(kStartLimitMs)) {
        process_.kill();
        process_.waitForFinished();
    }
}

int SimProcess::StopWith(int signal) {
    ::kill(static_cast<pid_t>(process_.processId()), signal);
    return ExitCode();
}

int SimProcess::ExitCode() {
    // Still running after the wait gives -1, and so does a crash (an end by an unhandled signal).
    if (!process_.waitForFinished(kStartLimitMs) && process_.state() != QProcess::NotRunning)
        return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QByteArray SimProcess::TrafficLog() const {
    QFile log(dir_.filePath("traffic"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QList<QByteArray> SimProcess::ReceivedFrames() const {
    QByteArray heard;
    for (const QByteArray& line : TrafficLog().split('\n')) {
        // Only received chunks count; those marked "(not heard)" arrived at a speed the instrument
        // ignores.
        if (!line.contains(" rx ") || line.endsWith("(not heard)")) continue;
        const qsizetype first = line.indexOf('"');
        const qsizetype last = line.lastIndexOf('"');
        if (first >= 0 && last > first)
            heard += Unspelt(QByteArrayView(line).sliced(first + 1, last - first - 1));
    }
    QList<QByteArray> frames;
    // Chunks are joined before splitting, so a frame sent in pieces comes out whole: ":T0" and
    // "0001EF\r\n:A" give ":T00001EF\r\n", and the trailing ":A" with no line feed is dropped.
    for (qsizetype start = 0, end = heard.indexOf('\n'); end >= 0;
         start = end + 1, end = heard.indexOf('\n', start)) {
        frames << heard.mid(start, end - start + 1);
    }
    return frames;
}

}  // namespace brantor::testing_support
