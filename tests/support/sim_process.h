#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brantor::testing_support {

// The real brantor-sim, started for one test. It keeps a traffic log, so that a test can check
// which frames reached the instrument, and is stopped with SIGTERM when the object goes.
class SimProcess {
  public:
    // Options as on brantor-sim's command line ("--variant", "115200", "--firmware", "399" ...);
    // with a config home, the stand-in's --register writes to the settings store there.
    explicit SimProcess(const QStringList& arguments = {}, const QString& configHome = {});
    ~SimProcess();

    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The name the program opens the line by: a link to the stand-in's pty, the one given with
    // --link or one in a folder of this object's own. A port's lock file is named after the name
    // it was opened by, so tests running side by side never meet in one, even when the pty
    // number one lets go of is handed to the next while the first's port still holds the lock.
    // Empty when the stand-in did not start.
    QString DevicePath() const { return devicePath_; }
    // The pty itself, as the stand-in printed it.
    QString PtyDevice() const { return ptyDevice_; }

    // Every frame the instrument heard, in order, line end included (":T00001EF\r\n"). Chunks
    // sent at a speed it does not answer at are left out.
    QList<QByteArray> ReceivedFrames() const;
    // The traffic log as the stand-in wrote it.
    QByteArray TrafficLog() const;

    // Sends the signal and returns the exit code, or -1 when it did not end normally in time.
    int StopWith(int signal);
    int ExitCode();
    QByteArray ErrorOutput() { return process_.readAllStandardError(); }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    QString devicePath_;
    QString ptyDevice_;
};

}  // namespace brantor::testing_support
