#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace brantor::platform {

// Text in the 8-bit character set of the files that move between machines (Windows-1252).
struct EncodedText {
    QByteArray bytes;
    // A character the set cannot hold was written as '?'.
    bool replaced = false;
};

// The text with each character the set lacks as one '?' (a surrogate pair is one character), so
// that what is counted or laid out is what the file will hold.
struct Windows1252Text {
    QString text;
    bool replaced = false;
};
Windows1252Text InWindows1252(QStringView text);

EncodedText EncodeWindows1252(QStringView text);
QString DecodeWindows1252(QByteArrayView bytes);

}  // namespace brantor::platform
