/*
 * Wraps a pseudo-terminal pair. The constructor opens it, makes the device end raw and the
 * simulator's master end non-blocking. Read drains whatever has arrived without waiting, and Write
 * pushes bytes until the line refuses them. Baud reads back the output speed the program has set.
 * HangUp closes both descriptors; afterwards Read returns nothing, Write does nothing and Baud
 * reports 0.
 */
#include "pty_line.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace brantor::sim {
namespace {

// Maps the termios speed constants listed here to bits per second; any other speed gives 0.
int BaudOf(speed_t speed) {
    switch (speed) {
        case B1200:
            return 1200;
        case B2400:
            return 2400;
        case B4800:
            return 4800;
        case B9600:
            return 9600;
        case B19200:
            return 19200;
        case B38400:
            return 38400;
        case B57600:
            return 57600;
        case B115200:
            return 115200;
        case B230400:
            return 230400;
        default:
            return 0;
    }
}

}  // namespace

PtyLine::PtyLine() {
    char name[256] = {};
    if (openpty(&masterFd_, &slaveFd_, name, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("cannot open a pseudo-terminal: ") +
                                 std::strerror(errno));
    devicePath_ = name;
    // Raw until the program sets its own line settings: no echo, no line editing.
    termios raw{};
    // Applied to the device end before the program opens it, so its first reads and writes see raw
    // bytes.
    tcgetattr(slaveFd_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slaveFd_, TCSANOW, &raw);
    // Non-blocking, so Read returns as soon as nothing is waiting instead of stalling the serve
    // loop.
    fcntl(masterFd_, F_SETFL, fcntl(masterFd_, F_GETFL) | O_NONBLOCK);
}

PtyLine::~PtyLine() {
    HangUp();
}

int PtyLine::Baud() const {
    termios settings{};
    if (masterFd_ < 0 || tcgetattr(masterFd_, &settings) != 0) return 0;
    // The output speed stands for the line speed.
    return BaudOf(cfgetospeed(&settings));
}

std::string PtyLine::Read() {
    std::string received;
    char buffer[512];
    // Reads until the descriptor reports nothing more: 0, or -1 with EAGAIN once drained.
    for (ssize_t count; masterFd_ >= 0 && (count = ::read(masterFd_, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(count));
    return received;
}

void PtyLine::Write(std::string_view bytes) {
    while (masterFd_ >= 0 && !bytes.empty()) {
        const ssize_t written = ::write(masterFd_, bytes.data(), bytes.size());
        // Any failure other than EINTR, including EAGAIN when the pseudo-terminal's buffer is
        // full, drops the rest of the bytes.
        if (written <= 0 && errno != EINTR) return;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PtyLine::HangUp() {
    // Descriptors are set to -1 after closing, so a second call, such as the destructor after an
    // explicit hang-up, closes nothing again.
    for (int* fd : {&masterFd_, &slaveFd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

}  // namespace brantor::sim
