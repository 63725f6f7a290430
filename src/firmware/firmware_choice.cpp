/*
 * Picks a firmware image and version text from a table of inclusive code ranges, takes a path
 * apart at its last slash, and turns a typed serial number into a decision. Both image lookups go
 * through ImageChoiceFor, so a code outside every range gets neither a file nor a version.
 */
#include "firmware/firmware_choice.h"

#include "platform/numeric_input.h"

namespace brantor::firmware {
namespace {

struct ImageChoice {
    int firstCode;
    int lastCode;
    const char* file;
    const char* version;
};

// The ranges are inclusive and adjoin each other, covering -1 to 599 with no gaps; the first match
// wins.
constexpr ImageChoice kImages[] = {
    {-1, 399, "MOD02.vfw", "3.40"},
    {400, 499, "MOD04.vfw", "4.40"},
    {500, 599, "MOD06.vfw", "5.60"},
};

// Returns null for a code outside every range, e.g. -2 or 600.
const ImageChoice* ImageChoiceFor(int firmwareCode) {
    for (const ImageChoice& choice : kImages) {
        if (firmwareCode >= choice.firstCode && firmwareCode <= choice.lastCode) return &choice;
    }
    return nullptr;
}

}  // namespace

std::optional<QString> ImageFileFor(int firmwareCode) {
    const ImageChoice* choice = ImageChoiceFor(firmwareCode);
    if (choice == nullptr) return std::nullopt;
    return QString::fromLatin1(choice->file);
}

QString VersionTextFor(int firmwareCode) {
    const ImageChoice* choice = ImageChoiceFor(firmwareCode);
    return choice == nullptr ? QString() : QString::fromLatin1(choice->version);
}

QString ParentPath(const QString& parentPathName) {
    // "/opt/app/x" gives "/opt/app", "/x" gives "/", and "x" is returned unchanged.
    const qsizetype slash = parentPathName.lastIndexOf(u'/');
    if (slash < 0) return parentPathName;
    if (slash == 0) return QStringLiteral("/");
    return parentPathName.left(slash);
}

SerialNumberDecision DecideBySerialNumber(const QString& text) {
    return DecideBySerialNumber(text, QLocale());
}

SerialNumberDecision DecideBySerialNumber(const QString& text, const QLocale& locale) {
    const std::optional<double> number = platform::ParseNumber(text, locale);
    // The 3999 limit is checked before the ranges, so 3999.5 is an input error, while a negative
    // number passes on and ends as Nothing.
    if (!number || *number > 3999) return SerialNumberDecision::InputError;
    const double serial = *number;
    if ((serial >= 0 && serial <= 166) || (serial >= 168 && serial <= 259))
        return SerialNumberDecision::OldHardware;
    // Exactly 167 is an update; a fraction such as 166.5 or 259.5 matches no range and falls
    // through to Nothing.
    if (serial == 167 || serial >= 260) return SerialNumberDecision::Update;
    return SerialNumberDecision::Nothing;
}

}  // namespace brantor::firmware
