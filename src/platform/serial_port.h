#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include "platform/line_modes.h"

namespace brantor::platform {

class SettingsStore;

// Section of the settings store that maps port numbers to devices on Linux.
inline constexpr char kPortsSection[] = "Ports";

// "COMn": the port's name, and its key under "Ports".
QString PortName(int comPort);

// The device behind port number n: "COMn" on Windows; on Linux the device stored under
// "Ports"/"COMn", else /dev/ttyS<n-1>.
QString PortDevice(int comPort, const SettingsStore& settings);

// The port as the operator reads it: "COM1: /dev/ttyUSB0", or "COM1" alone where the device
// is the port's name (Windows).
QString PortAndDevice(int comPort, const QString& device);

// Whether a port error means the line is gone for good (adapter pulled, peer closed): the port
// then reports it endlessly while it stays open. A failed write is not such an error; the next
// write may well succeed.
bool LineVanished(QSerialPort::SerialPortError error);

// Whether the device is there to be opened: a vanished adapter that is plugged back in is.
bool DevicePresent(const QString& device);

// One serial line, 8 data bits, no parity, one stop bit. Reception is polled: the event loop
// fills the receive buffer, the caller reads whatever has arrived.
class SerialPort : public QObject {
    Q_OBJECT

  public:
    explicit SerialPort(QObject* parent = nullptr);

    // Closes the port if it is open, then opens the device at the given speed, in exclusive
    // mode and with low latency where the line allows them. False when the device is missing or
    // busy; the port is closed then.
    bool Open(const QString& device, int baud);
    void Close();
    bool IsOpen() const;
    int Baud() const;
    // The modes the line reported when it was last opened.
    const LineModes& Modes() const { return modes_; }

    // False when the port is not open or the line refuses the bytes.
    bool Write(QByteArrayView bytes);
    QByteArray ReadAll();
    qint64 BytesAvailable() const;
    // Characters written but not yet handed to the line.
    qint64 BytesToWrite() const;
    // Drops everything received so far; false when the port is not open.
    bool DiscardInput();

  signals:
    // Characters arrived; ReadAll takes them.
    void DataArrived();
    // The line vanished and the port was closed.
    void LineLost();
    // Characters were handed to the line.
    void BytesSent();

  private:
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    LineModes modes_;
};

}  // namespace brantor::platform
