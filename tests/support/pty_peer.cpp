/*
 * Opens a pseudo-terminal pair, offers its slave side under a link in a temporary folder, and
 * watches the master side with a QSocketNotifier. Bytes the program writes are gathered until LF;
 * each complete line is recorded and handed with the current speed to the responder, whose chunks
 * go back one per timer tick. Close drops the notifier before closing both descriptors, and the
 * destructor calls it. Free functions build reply lines that end in a two-hex-digit checksum and
 * CR LF.
 */
#include "support/pty_peer.h"

#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace brantor::testing_support {
namespace {

// Any other speed maps to 0, as does a failed tcgetattr in Baud.
int BaudOf(speed_t speed) {
    switch (speed) {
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
        default:
            return 0;
    }
}

}  // namespace

PtyPeer::PtyPeer() {
    char name[256] = {};
    if (openpty(&masterFd_, &slaveFd_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    devicePath_ = dir_.filePath("line");
    if (!QFile::link(QString::fromLocal8Bit(name), devicePath_))
        throw std::runtime_error("no link to the pty");
    termios raw{};
    tcgetattr(slaveFd_, &raw);
    // Raw mode turns off echo, line editing and CR/LF translation, so bytes pass through unchanged
    // in both directions.
    cfmakeraw(&raw);
    tcsetattr(slaveFd_, TCSANOW, &raw);
    // Non-blocking, so the read in OnReadable returns at once instead of waiting when nothing is
    // left to read.
    fcntl(masterFd_, F_SETFL, fcntl(masterFd_, F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(masterFd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &PtyPeer::OnReadable);
}

PtyPeer::~PtyPeer() {
    Close();
}

int PtyPeer::Baud() const {
    termios settings{};
    if (masterFd_ < 0 || tcgetattr(masterFd_, &settings) != 0) return 0;
    return BaudOf(cfgetospeed(&settings));
}

void PtyPeer::Write(const QByteArray& bytes) {
    // After Close the descriptor is -1 and nothing is written.
    if (masterFd_ >= 0 && !bytes.isEmpty()) {
        [[maybe_unused]] const ssize_t written =
            ::write(masterFd_, bytes.constData(), bytes.size());
    }
}

void PtyPeer::Close() {
    // The notifier goes first, so it is no longer watching a descriptor that is about to be
    // closed.
    notifier_.reset();
    for (int* fd : {&masterFd_, &slaveFd_}) {
        // Resetting to -1 makes a second Close, such as the destructor's after an explicit one, do
        // nothing.
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void PtyPeer::OnReadable() {
    char buffer[512];
    const ssize_t count = ::read(masterFd_, buffer, sizeof buffer);
    // A result of 0 or -1 (for example EAGAIN on the non-blocking descriptor) ends this round; any
    // partial line stays in pending_.
    if (count <= 0) return;
    pending_.append(buffer, count);
    // One read may hold several lines; each is split off with its LF, and a trailing partial line
    // waits for the next read.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        received_.append(line);
        if (responder_) WriteChunks(responder_(line, Baud()));
    }
}

void PtyPeer::WriteChunks(std::vector<QByteArray> chunks) {
    if (chunks.empty()) return;
    Write(chunks.front());
    chunks.erase(chunks.begin());
    // The rest of the chunks move into the timer's lambda, and each firing writes one more and
    // reschedules: with the 20 ms gap, three chunks go out at 0, 20 and 40 ms.
    if (!chunks.empty())
        QTimer::singleShot(chunkGap_, this,
                           [this, rest = std::move(chunks)] { WriteChunks(rest); });
}

QByteArray InstrumentLine(const QByteArray& body) {
    unsigned sum = 0;
    // The sum starts at index 1, leaving out the leading character. For "!AB": 0x41 + 0x42 = 0x83,
    // and (256 - 0x83) % 256 = 0x7D, which gives "7D".
    for (qsizetype i = 1; i < body.size(); ++i) sum += static_cast<unsigned char>(body[i]);
    return body +
           QByteArray::number((256 - (sum & 0xFF)) % 256, 16).toUpper().rightJustified(2, '0') +
           "\r\n";
}

QByteArray Acknowledgement() {
    return ":RETORE2F\r\n";
}

QByteArray ErrorLine() {
    return ":Fehler4A\r\n";
}

QByteArray DataReply16(int value) {
    // Masked to 16 bits and padded: -1 gives "FFFF", and 0x1A gives "001A".
    const QByteArray digits =
        QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(4, '0');
    return InstrumentLine("!xx" + digits) + Acknowledgement();
}

QByteArray DataReply32(unsigned value) {
    // Padded to eight digits, so 0x1A gives "0000001A".
    const QByteArray digits = QByteArray::number(value, 16).toUpper().rightJustified(8, '0');
    return InstrumentLine("!xx" + digits) + Acknowledgement();
}

}  // namespace brantor::testing_support
