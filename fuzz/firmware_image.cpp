// The Intel HEX reader of the firmware window: whatever the image file holds, the records it
// passes on are sound and come before the stop record, and a damaged line it names is one.
//
// Input: the image file's bytes.

#include <variant>

#include "firmware/firmware_image.h"
#include "fuzz_input.h"

namespace {

using namespace brantor;
using fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = firmware::ImageLines(file);
    const qsizetype end = firmware::StopLineIndex(lines).value_or(lines.size());
    Require(end <= lines.size(), "the stop line is a line of the file");

    const auto checked = firmware::CheckImage(file);
    if (const auto* damaged = std::get_if<firmware::DamagedImage>(&checked)) {
        if (damaged->line == 0) return 0;
        Require(damaged->line >= 1 && damaged->line <= end, "a damaged line before the stop");
        const QByteArray& line = lines[damaged->line - 1];
        Require(!line.isEmpty() && !firmware::IsSoundRecord(line), "the named line is damaged");
        return 0;
    }
    const auto& records = std::get<firmware::CheckedImage>(checked);
    Require(!records.isEmpty() && records.size() <= end, "records only from before the stop");
    for (const QByteArray& record : records) {
        Require(firmware::IsSoundRecord(record), "every record passed on is sound");
        Require(!record.contains('\n') && !record.endsWith('\r'), "a record is one line");
    }
    return 0;
}
