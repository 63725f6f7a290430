// How fast the link turns a reply into the next frame, and what a time-out costs in CPU.
//
// (a) An instant responder on its own thread answers every "TB" frame on a pseudo-terminal.
//     Turnaround = from the responder's write of the last reply byte to the first byte of the
//     next frame arriving at it: the program's own share of every transaction, plus the two
//     hops through the pty. A bare write/poll/read loop in the program's place shows what the
//     hops cost by themselves.
// (b) "TB" against a silent line at the real clock (ten tries of 500 ms), three times: process
//     CPU time over wall time.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include "link/link.h"
#include "platform/settings_store.h"
#include "state/app_state.h"

#include "no_ui.h"

namespace {

using namespace brantor;
using Clock = std::chrono::steady_clock;

// The status word 0x0010 as the instrument sends it: data line, then the acknowledgement.
constexpr char kStatusReply[] = "!xx00104F\r\n:RETORE2F\r\n";

constexpr int kWarmUp = 500;
constexpr int kMeasured = 20000;

using bench::NoUi;

struct Pty {
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) std::perror("openpty");
        device = QString::fromLocal8Bit(name);
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
    }
    ~Pty() {
        ::close(master);
        ::close(slave);
    }
    int master = -1;
    int slave = -1;  // held open so that the program may close and reopen its side
    QString device;
};

// Answers every line on the master side at once with the same reply and notes, per frame, when
// its first byte arrived and when the reply had been written.
class InstantResponder {
  public:
    InstantResponder(int fd, QByteArray reply) : fd_(fd), reply_(std::move(reply)) {
        arrived_.reserve(kWarmUp + kMeasured + 1);
        replied_.reserve(kWarmUp + kMeasured + 1);
        thread_ = std::thread([this] { Serve(); });
    }
    ~InstantResponder() { Stop(); }

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Read these only after Stop.
    const std::vector<Clock::time_point>& Arrived() const { return arrived_; }
    const std::vector<Clock::time_point>& Replied() const { return replied_; }

  private:
    void Serve() {
        bool inFrame = false;
        char buffer[256];
        while (!stop_) {
            pollfd fd{fd_, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0) continue;
            const ssize_t count = ::read(fd_, buffer, sizeof buffer);
            if (count <= 0) continue;
            if (!inFrame) arrived_.push_back(Clock::now());
            inFrame = buffer[count - 1] != '\n';
            if (inFrame) continue;
            [[maybe_unused]] const ssize_t written =
                ::write(fd_, reply_.constData(), reply_.size());
            replied_.push_back(Clock::now());
        }
    }

    int fd_;
    QByteArray reply_;
    std::atomic<bool> stop_ = false;
    std::vector<Clock::time_point> arrived_;
    std::vector<Clock::time_point> replied_;
    std::thread thread_;
};

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// User plus system time of the process (RUSAGE_SELF) or of the calling thread (RUSAGE_THREAD).
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Times the calling thread gave up the CPU, by waiting or by being preempted.
long ContextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// The program's link at the product's clock on its side of a fresh pty.
struct LinkOnPty {
    Pty pty;
    QTemporaryDir dir;
    platform::SettingsStore settings{dir.filePath("brantor-win.conf")};
    state::AppState app;
    NoUi ui;
    link::Link link{ui, settings, platform::Timing(), [this](int) { return pty.device; }};

    bool Open() {
        if (link.OpenPort9600() == link::Outcome::Succeeded) return true;
        std::fprintf(stderr, "cannot open %s\n", qPrintable(pty.device));
        return false;
    }
};

// Runs the exchange over and over against an instant responder on the pty's master side and
// prints, after the warm-up, the rate, the CPU time the exchanging thread spent per exchange,
// and the turnaround (reply i written -> frame i + 1 arrived).
void MeasureExchanges(const char* what, int masterFd, const std::function<bool()>& exchange) {
    InstantResponder responder(masterFd, kStatusReply);
    int failures = 0;
    Clock::time_point start;
    double cpuAtStart = 0;
    for (int i = 0; i < kWarmUp + kMeasured; ++i) {
        if (i == kWarmUp) {
            start = Clock::now();
            cpuAtStart = CpuSeconds(RUSAGE_THREAD);
        }
        if (!exchange()) ++failures;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuPerExchange = (CpuSeconds(RUSAGE_THREAD) - cpuAtStart) / kMeasured;
    responder.Stop();
    if (failures > 0) {
        std::printf("%-36s %d of %d exchanges failed\n", what, failures, kWarmUp + kMeasured);
        return;
    }

    std::vector<double> gaps;
    const auto& arrived = responder.Arrived();
    const auto& replied = responder.Replied();
    for (size_t i = kWarmUp; i + 1 < arrived.size() && i < replied.size(); ++i)
        gaps.push_back(Microseconds(arrived[i + 1] - replied[i]));
    std::sort(gaps.begin(), gaps.end());
    std::printf(
        "%-36s %6.0f exchanges/s, CPU %4.1f us each; turnaround median %5.1f us, "
        "p99 %6.1f us\n",
        what, kMeasured / seconds, cpuPerExchange * 1e6, gaps[gaps.size() / 2],
        gaps[gaps.size() * 99 / 100]);
}

void MeasureTransactions() {
    LinkOnPty bench;
    if (!bench.Open()) return;
    MeasureExchanges("Transact(\"TB\"), instant responder:", bench.pty.master,
                     [&bench] { return bench.link.Transact("TB", 0, 0).Succeeded(); });
}

// The same exchange by a bare blocking write/poll/read loop on the program's side: what the two
// pty hops and the thread wake-ups cost by themselves on this machine.
void MeasureBarePty() {
    Pty pty;
    const QByteArray frame = ":TB0000AA\r\n";
    const qsizetype replyLength = qstrlen(kStatusReply);
    MeasureExchanges("bare loop, same pty, same responder:", pty.master, [&] {
        if (::write(pty.slave, frame.constData(), frame.size()) != frame.size()) return false;
        char buffer[256];
        for (qsizetype received = 0; received < replyLength;) {
            pollfd fd{pty.slave, POLLIN, 0};
            if (poll(&fd, 1, 1000) <= 0) return false;
            const ssize_t count = ::read(pty.slave, buffer, sizeof buffer);
            if (count > 0) received += count;
        }
        return true;
    });
}

// One "TB" against a line nobody answers.
void MeasureTimeOut() {
    LinkOnPty bench;
    if (!bench.Open()) return;
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    const long wakeUpsBefore = ContextSwitches();
    const Clock::time_point start = Clock::now();
    const bool acknowledged = bench.link.Transact("TB", 0, 0).Succeeded();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds(RUSAGE_SELF) - cpuBefore;
    // A wait that sleeps in the dispatcher wakes a few times per try; one that spins, thousands.
    std::printf("%-36s wall %.2f s, CPU %.1f ms = %.3f %% of one core, %ld wake-ups%s\n",
                "Transact(\"TB\"), silent line:", wall, cpu * 1e3, 100 * cpu / wall,
                ContextSwitches() - wakeUpsBefore,
                acknowledged ? " (unexpectedly acknowledged)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // the link waits in its event loop
    MeasureTransactions();
    MeasureBarePty();
    for (int run = 0; run < 3; ++run)
        MeasureTimeOut();  // a few, as other load on the machine shows
    return 0;
}
