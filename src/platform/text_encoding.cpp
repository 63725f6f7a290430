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

// Plain ASCII and the Latin-1 letters and signs, which the set holds at the same code points.
bool IsSharedWithLatin1(QChar character) {
    const char16_t code = character.unicode();
    return code < 0x80 || (code >= 0xA0 && code <= 0xFF);
}

// Whether the set holds the character of that length at the place. Each one is tried by itself:
// the encoder marks what it cannot hold with 0x1A, which may also be a character of the text,
// and drops a lone surrogate without a word.
bool InSet(QStringView text, qsizetype at, qsizetype length) {
    if (IsSharedWithLatin1(text[at])) return true;
    if (IsLoneSurrogate(text, at)) return false;
    QStringEncoder single(kCharacterSet);
    // The encoder runs when its result is taken.
    const QByteArray bytes = single.encode(text.sliced(at, length));
    return !single.hasError();
}

}  // namespace

Windows1252Text InWindows1252(QStringView text) {
    Windows1252Text result;
    result.text.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = CharacterLength(text, at);
        if (InSet(text, at, length)) {
            result.text.append(text.sliced(at, length));
        } else {
            result.text.append(u'?');
            result.replaced = true;
        }
        at += length;
    }
    return result;
}

EncodedText EncodeWindows1252(QStringView text) {
    const Windows1252Text inSet = InWindows1252(text);
    QStringEncoder encoder(kCharacterSet);
    return {encoder.encode(inSet.text), inSet.replaced};
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QStringDecoder decoder(kCharacterSet);
    return decoder.decode(bytes);
}

}  // namespace brantor::platform
