// A program that uses a serial port as an operator's would, for the test that runs it as an
// ordinary user (root passes every access check and ignores exclusive mode).
//
//   port-user hold DEVICE             opens the port and keeps it until its input ends;
//                                     prints "held" once it has it
//   port-user open DEVICE LANGUAGE [LISTED...]
//                                     tries a plain open(2), as any other program would, then
//                                     the program's own; prints "plain: busy", "plain: open" or
//                                     "plain: failed" and "opened" or the port message with its
//                                     causes, the system's serial devices being the LISTED ones

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/serial_port.h"
#include "platform/translations.h"
#include "shell/options_texts.h"

namespace {

using namespace brantor;

int Hold(const QString& device) {
    platform::SerialPort port;
    if (!port.Open(device, 9600)) {
        std::puts("not held");
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

int Open(const QString& device, int language, const QStringList& listed) {
    const int plain = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    std::printf("plain: %s\n", plain >= 0 ? "open" : errno == EBUSY ? "busy" : "failed");
    if (plain >= 0) ::close(plain);

    platform::SerialPort port;
    if (port.Open(device, 9600)) {
        std::puts("opened");
        return 0;
    }
    // The machine's own serial devices would make the message depend on where it runs.
    const shell::SerialDeviceQueries queries{.list = [&listed] {
        QList<platform::SerialDevice> devices;
        for (const QString& path : listed) devices.append({path, "", ""});
        return devices;
    }};
    platform::Translations translations;
    translations.Use(language);
    const QString message =
        shell::WithPortCauses(shell::OptionsMessages().MsgNoPort, shell::CurrentPortCauseTexts(),
                              device, queries.CausesFor(device));
    std::puts(message.toUtf8().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == "hold") return Hold(arguments[2]);
    if (arguments.size() >= 4 && arguments[1] == "open")
        return Open(arguments[2], arguments[3].toInt(), arguments.mid(4));
    std::fputs("usage: port-user hold DEVICE | open DEVICE LANGUAGE [LISTED...]\n", stderr);
    return 2;
}
