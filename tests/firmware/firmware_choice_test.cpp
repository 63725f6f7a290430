// The image chosen by the firmware code, the program's folder, and the serial-number decision.

#include <gtest/gtest.h>

#include <QLocale>

#include "firmware/firmware_choice.h"
#include "support/qt_printers.h"

namespace brantor::firmware {
namespace {

// The sampled codes put -1 and 300 to 399 on the old image with "3.40", 400 to 499 on the middle
// one with "4.40", and 500 to 599 and kManualUpdateCode on the newest with "5.60"; -2 and 600 get
// no file and an empty version. Both functions are checked on every code, so their ranges must
// change together.
TEST(ImageChoice, ImageAndVersionByFirmwareCode) {
    struct Case {
        int code;
        std::optional<QString> file;
        QString version;
    };
    const QString old = "MOD02.vfw";
    const QString middle = "MOD04.vfw";
    const QString newest = "MOD06.vfw";
    const Case cases[] = {
        {-2, std::nullopt, ""}, {-1, old, "3.40"},       {300, old, "3.40"},
        {330, old, "3.40"},     {333, old, "3.40"},      {339, old, "3.40"},
        {399, old, "3.40"},     {400, middle, "4.40"},   {439, middle, "4.40"},
        {499, middle, "4.40"},  {500, newest, "5.60"},   {559, newest, "5.60"},
        {599, newest, "5.60"},  {600, std::nullopt, ""}, {kManualUpdateCode, newest, "5.60"},
    };
    for (const Case& c : cases) {
        // All codes run in one test, so the trace names the code a failed expectation belongs to.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ImageFileFor(c.code), c.file);
        EXPECT_EQ(VersionTextFor(c.code), c.version);
    }
}

// The cases show the cut at the last slash: spaces stay, a file at the root keeps "/", and a name
// without any slash comes back unchanged, the empty one included.
TEST(ParentPath, FolderOfTheProgramFile) {
    struct Case {
        QString programFile;
        QString folder;
    };
    const Case cases[] = {
        {"/usr/local/bin/brantor-win", "/usr/local/bin"},
        {"/opt/brantor win/brantor-win", "/opt/brantor win"},
        {"/brantor-win", "/"},
        {"build/try-firmware/brantor-win", "build/try-firmware"},
        {"brantor-win", "brantor-win"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programFile.toStdString());
        EXPECT_EQ(ParentPath(c.programFile), c.folder);
    }
}

TEST(SerialNumberDecision, ByTheNumberTypedInEnglishAndGerman) {
    using enum SerialNumberDecision;
    struct Case {
        QString text;
        SerialNumberDecision english;
        SerialNumberDecision german;
    };
    // Worked through the table: 166 and 168 are old hardware and 167 is an update, while the half
    // steps 166.5, 167.5 and 259.5 decide nothing, yet 300.5 inside the update range still
    // updates. 3999.5 and 4000 are input errors, a negative number decides nothing, and leading
    // zeros or blanks are accepted but trailing letters are not.
    const Case cases[] = {
        {"0085", OldHardware, OldHardware},
        {" 85", OldHardware, OldHardware},
        {"0", OldHardware, OldHardware},
        {"55.5", OldHardware, OldHardware},  // the two ranges of old hardware meet
        {"100.5", OldHardware, OldHardware},
        {"166", OldHardware, OldHardware},
        {"166.5", Nothing, Nothing},
        {"167", Update, Update},
        {"0167", Update, Update},
        {"167.5", Nothing, Nothing},
        {"168", OldHardware, OldHardware},
        {"259", OldHardware, OldHardware},
        {"259.5", Nothing, Nothing},
        {"260", Update, Update},
        {"300.5", Update, Update},
        {"3999", Update, Update},
        {"3999.5", InputError, InputError},
        {"4000", InputError, InputError},
        {"-5", Nothing, Nothing},
        {"abc", InputError, InputError},
        {"85a", InputError, InputError},
        {"", InputError, InputError},
        {"   ", InputError, InputError},
        // The point always separates decimals; the locale's own separator too, and nothing else.
        {"300,5", InputError, Update},
        {"166,5", InputError, Nothing},
        {"1,000", InputError, OldHardware},
        {"1.000", OldHardware, OldHardware},
    };
    // US English takes only the point, so "300,5" and "1,000" are input errors there. German also
    // takes its comma as the decimal separator, making "1,000" the number 1 and so old hardware,
    // while "1.000" is 1 under both locales.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DecideBySerialNumber(c.text, english), c.english);
        EXPECT_EQ(DecideBySerialNumber(c.text, german), c.german);
    }
}

}  // namespace
}  // namespace brantor::firmware
