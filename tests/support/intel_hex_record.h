#pragma once

#include <QByteArray>

namespace brantor::testing_support {

// An Intel HEX data record (type 00) of the bytes at the 16-bit address, with its checksum.
inline QByteArray DataRecord(int address, const QByteArray& data) {
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>((address >> 8) & 0xFF));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append('\0');
    bytes.append(data);
    int sum = 0;
    for (const char byte : bytes) sum += static_cast<unsigned char>(byte);
    bytes.append(static_cast<char>((256 - sum % 256) % 256));
    return ':' + bytes.toHex().toUpper();
}

}  // namespace brantor::testing_support
