#include "records/profile_store.h"

#include <QLatin1StringView>

#include "platform/files.h"

namespace brantor::records {
namespace {

QString PathOf(const QString& base, const char* extension) {
    return base + QLatin1StringView(extension);
}

// Writes the lines unless an earlier file failed; notes the failure and any '?' in the result.
void WriteLines(platform::Files& files, const QString& path, const QStringList& lines,
                ProfileWrite& result) {
    if (!result.Succeeded()) return;
    const platform::EncodedText encoded = FileBytes(lines);
    if (!files.Write(path, encoded.bytes)) {
        result.failedPath = path;
        return;
    }
    result.replaced = result.replaced || encoded.replaced;
}

}  // namespace

ProfileContents ReadProfileFiles(platform::Files& files, const QString& base) {
    ProfileContents contents;
    const std::optional<QByteArray> header = files.Read(PathOf(base, kHeaderExtension));
    if (!header) return contents;
    contents.header = HeaderFromLines(FileLines(*header));
    if (!contents.header) {
        contents.damagedExtension = kHeaderExtension;
        return contents;
    }

    const std::optional<QByteArray> comments = files.Read(PathOf(base, kCommentExtension));
    if (!comments) return contents;
    contents.comments = FileLines(*comments);

    const std::optional<QByteArray> measurements = files.Read(PathOf(base, kMeasurementExtension));
    if (!measurements) return contents;
    contents.measurements = RowsFromMeasurementFile(FileLines(*measurements));
    if (!contents.measurements) contents.damagedExtension = kMeasurementExtension;
    return contents;
}

ProfileWrite WriteProfileFiles(platform::Files& files, const QString& base,
                               const QStringList& comments, const QList<QStringList>& rows) {
    ProfileWrite result;
    WriteLines(files, PathOf(base, kCommentExtension), comments, result);
    WriteLines(files, PathOf(base, kMeasurementExtension), MeasurementFileLines(rows), result);
    return result;
}

ProfileWrite CreateProfileFiles(platform::Files& files, const QString& base,
                                const ProfileHeader& header) {
    ProfileWrite result;
    WriteLines(files, PathOf(base, kHeaderExtension), HeaderFileLines(header), result);
    WriteLines(files, PathOf(base, kCommentExtension), {QString()}, result);
    WriteLines(files, PathOf(base, kMeasurementExtension), {OlderMeasurementHeaderLine()}, result);
    return result;
}

}  // namespace brantor::records
