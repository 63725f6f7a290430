#include "platform/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace brantor::platform {
namespace {

constexpr char kCharacterSet[] = "windows-1252";

// One character: a surrogate pair counts as one, so an emoji becomes a single '?'.
qsizetype CharacterLength(QStringView text, qsizetype at) {
    const bool pair =
        at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

// A surrogate without its partner, which the encoder drops without reporting an error.
bool IsLoneSurrogate(QStringView text, qsizetype at) {
    return text[at].isSurrogate() && CharacterLength(text, at) == 1;
}

bool HoldsLoneSurrogate(QStringView text) {
    for (qsizetype at = 0; at < text.size(); at += CharacterLength(text, at)) {
        if (IsLoneSurrogate(text, at)) return true;
    }
    return false;
}

}  // namespace

EncodedText EncodeWindows1252(QStringView text) {
    QStringEncoder whole(kCharacterSet);
    EncodedText encoded{whole.encode(text), false};
    if (!whole.hasError() && !HoldsLoneSurrogate(text)) return encoded;

    // The encoder marks what it cannot hold with 0x1A, which may also be a character of the
    // text; so encode again one character at a time to know which ones to replace.
    encoded.bytes.clear();
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = CharacterLength(text, at);
        QStringEncoder single(kCharacterSet);
        const QByteArray bytes = single.encode(text.mid(at, length));
        if (single.hasError() || IsLoneSurrogate(text, at)) {
            encoded.bytes.append('?');
            encoded.replaced = true;
        } else {
            encoded.bytes.append(bytes);
        }
        at += length;
    }
    return encoded;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QStringDecoder decoder(kCharacterSet);
    return decoder.decode(bytes);
}

}  // namespace brantor::platform
