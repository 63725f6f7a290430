#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Which image an instrument gets, where the program finds it, and what the serial number typed
// for a manual update decides.
namespace brantor::firmware {

// "MOD02.vfw" for codes -1..399, "MOD04.vfw" for 400..499, "MOD06.vfw" for 500..599; nothing
// outside.
std::optional<QString> ImageFileFor(int firmwareCode);
// The version the manual update names: "3.40", "4.40" or "5.60" (always with a point); empty
// outside -1..599, where no image is chosen either.
QString VersionTextFor(int firmwareCode);

// The folder of the program's file: split at the last "/"; "/" for a program in the root; the
// text itself when it holds no "/".
QString ParentPath(const QString& parentPathName);

enum class SerialNumberDecision { OldHardware, Update, InputError, Nothing };
// By the number typed: 0..166 and 168..259 old hardware, 167 and 260..3999 update, above 3999
// or no number an input error, anything else (negative, a fraction between the ranges) nothing.
// The number is read by the one rule for decimal numbers of the locale; leading blanks and zeros
// do not count ("0085" is 85). A fraction inside a range takes that range's outcome (100.5 old
// hardware, 300.5 update); one between 166 and 168 or between 259 and 260 other than 167 itself
// does nothing; 3999.5 is above 3999, an input error.
SerialNumberDecision DecideBySerialNumber(const QString& text);
SerialNumberDecision DecideBySerialNumber(const QString& text, const QLocale& locale);

// The code a manual update uses: the newest image.
inline constexpr int kManualUpdateCode = 500;

}  // namespace brantor::firmware
