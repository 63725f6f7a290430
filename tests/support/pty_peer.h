#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace brantor::testing_support {

// The far end of a pseudo-terminal, driven by the test's event loop: every line the program
// sends (up to LF) goes to the responder together with the speed the program set on the line,
// and the chunks it returns are written back one after another, a short gap apart so that each
// arrives in a read of its own.
class PtyPeer : public QObject {
    Q_OBJECT

  public:
    using Responder = std::function<std::vector<QByteArray>(const QByteArray& line, int baud)>;

    PtyPeer();
    ~PtyPeer() override;

    // The name the program opens the line by: a link of this peer's own to its pty. A port's lock
    // file is named after the name it was opened by, so tests running side by side never meet in
    // one, even when the pty number one lets go of is handed to the next while the first's port
    // still holds the lock.
    QString DevicePath() const { return devicePath_; }
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    void SetChunkGap(std::chrono::milliseconds gap) { chunkGap_ = gap; }
    // The speed the program last set on its side of the line.
    int Baud() const;
    void Write(const QByteArray& bytes);
    // Hangs up: the program's side sees the line vanish, as with a pulled USB adapter.
    void Close();

    const QList<QByteArray>& Received() const { return received_; }
    void ClearReceived() { received_.clear(); }

  private:
    void OnReadable();
    void WriteChunks(std::vector<QByteArray> chunks);

    int masterFd_ = -1;
    int slaveFd_ = -1;  // held open so that the program may close and reopen its side
    QTemporaryDir dir_;
    QString devicePath_;
    std::unique_ptr<QSocketNotifier> notifier_;
    Responder responder_;
    std::chrono::milliseconds chunkGap_{20};
    QByteArray pending_;
    QList<QByteArray> received_;
};

// A reply line as the instrument builds it; checksum over everything after the first character.
QByteArray InstrumentLine(const QByteArray& body);
QByteArray Acknowledgement();
QByteArray ErrorLine();
// "!" + two filler characters + four hex digits + checksum + CR LF, then the acknowledgement.
QByteArray DataReply16(int value);
QByteArray DataReply32(unsigned value);

}  // namespace brantor::testing_support
