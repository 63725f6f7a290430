#include <gtest/gtest.h>

#include "platform/text_encoding.h"
#include "support/qt_printers.h"

namespace brantor::platform {
namespace {

TEST(EncodeWindows1252, OneByteForEachCharacterOfTheSetAndAQuestionMarkForAnyOther) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;
        bool replaced;
    };
    const Case cases[] = {
        {u"Mp:3 ok", "Mp:3 ok", false},
        {u"20°", "20\xB0", false},
        {u"äöüÄÖÜß", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF", false},
        {u"€", "\x80", false},
        {u"µOhm", "\xB5Ohm", false},     // the micro sign
        {u"\u03BCOhm", "?Ohm", true},    // the Greek letter mu is not in the set
        {u"a\U0001F600b", "a?b", true},  // a surrogate pair is one character
        {u"中文", "??", true},
        {u"Ā", "?", true},                   // no nearest look-alike either
        {u"\x1A\U0001F600", "\x1A?", true},  // a real 0x1A stays, the emoji does not
        {u"a\xD800z", "a?z", true},          // a lone surrogate
        {u"\xDE00\xD83D", "??", true},       // a pair in the wrong order
        {u"\uFFFD", "?", true},
        {u"", "", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const EncodedText encoded = EncodeWindows1252(text);
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_EQ(encoded.replaced, c.replaced);
        // Replaced before the bytes: one character of the text for each byte of the file.
        const Windows1252Text inSet = InWindows1252(text);
        EXPECT_EQ(inSet.text.size(), c.bytes.size());
        EXPECT_EQ(EncodeWindows1252(inSet.text).bytes, c.bytes);
        EXPECT_EQ(inSet.replaced, c.replaced);
    }
}

TEST(DecodeWindows1252, EveryByteComesBackUnchanged) {
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value) everyByte.append(static_cast<char>(value));
    const QString text = DecodeWindows1252(everyByte);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.mid(0xB0, 1), u"°");
    EXPECT_EQ(text.mid(0x80, 1), u"€");
    EXPECT_EQ(text.mid(0xB5, 1), u"µ");
    EXPECT_EQ(text.mid(0xE4, 1), u"ä");
    const EncodedText encoded = EncodeWindows1252(text);
    EXPECT_EQ(encoded.bytes, everyByte);
    EXPECT_FALSE(encoded.replaced);
}

}  // namespace
}  // namespace brantor::platform
