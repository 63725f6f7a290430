/*
 * Maps numbered COM ports to devices and wraps a QSerialPort with fixed 8N1 framing and no flow
 * control. Open closes any earlier line, sets the framing, opens for reading and writing and,
 * outside Windows, records the line modes applied to the handle. The port's ready-read and
 * bytes-written signals are relayed as they are; a read or resource error closes the port once and
 * emits LineLost, after which reads, writes and counts give nothing until Open succeeds again.
 */
#include "platform/serial_port.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

#include "platform/settings_store.h"

namespace brantor::platform {

QString PortName(int comPort) {
    return QStringLiteral("COM%1").arg(comPort);
}

QString PortDevice(int comPort, const SettingsStore& settings) {
    const QString name = PortName(comPort);
#ifdef Q_OS_WIN
    Q_UNUSED(settings);
    return name;
#else
    const QString mapped = settings.Read(kPortsSection, name);
    // Port numbers count from 1 and ttyS devices from 0: COM1 with no mapping is /dev/ttyS0. An
    // empty stored value counts as no mapping.
    return mapped.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(comPort - 1) : mapped;
#endif
}

QString PortAndDevice(int comPort, const QString& device) {
    const QString name = PortName(comPort);
    // On Windows the device is the name, giving "COM3"; elsewhere "COM3: /dev/ttyUSB0".
    return device == name ? name : name + QStringLiteral(": ") + device;
}

bool LineVanished(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
}

bool DevicePresent(const QString& device) {
#ifdef Q_OS_WIN
    // Here the device is a bare COMn name rather than a file, so it is looked for among the
    // enumerated ports.
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    return std::any_of(ports.begin(), ports.end(), [&device](const QSerialPortInfo& port) {
        return port.portName() == device;
    });
#else
    // QFileInfo follows links, so a by-id link counts as present only while its device exists.
    return QFileInfo::exists(device);
#endif
}

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialPort::OnError);
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::DataArrived);
    connect(&port_, &QSerialPort::bytesWritten, this, &SerialPort::BytesSent);
}

bool SerialPort::Open(const QString& device, int baud) {
    Close();
    port_.setPortName(device);
    port_.setBaudRate(baud);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // Cleared before opening so that a failed Open keeps no modes from an earlier line.
    modes_ = {};
    if (!port_.open(QIODevice::ReadWrite)) return false;
#ifndef Q_OS_WIN
    modes_ = ApplyLineModes(port_.handle());
#endif
    return true;
}

void SerialPort::Close() {
    if (port_.isOpen()) port_.close();
}

bool SerialPort::IsOpen() const {
    return port_.isOpen();
}

int SerialPort::Baud() const {
    return static_cast<int>(port_.baudRate());
}

bool SerialPort::Write(QByteArrayView bytes) {
    // A write that takes fewer bytes than given reports false.
    if (!port_.isOpen() || port_.write(bytes.data(), bytes.size()) != bytes.size()) return false;
    port_.flush();  // hand the bytes to the line now rather than on the next event
    return true;
}

QByteArray SerialPort::ReadAll() {
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

qint64 SerialPort::BytesAvailable() const {
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

qint64 SerialPort::BytesToWrite() const {
    return port_.isOpen() ? port_.bytesToWrite() : 0;
}

bool SerialPort::DiscardInput() {
    if (!port_.isOpen()) return false;
    port_.clear(QSerialPort::Input);
    // Clearing drops what the driver holds; reading then drops what QSerialPort had already
    // buffered.
    port_.readAll();
    return true;
}

void SerialPort::OnError(QSerialPort::SerialPortError error) {
    // Closing a vanished line ends its endless reports and makes every later use fail cleanly.
    if (!LineVanished(error) || !port_.isOpen()) return;
    // Only the first report of a vanished open line gets here, so LineLost is emitted once per
    // loss.
    port_.close();
    emit LineLost();
}

}  // namespace brantor::platform
