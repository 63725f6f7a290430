/*
 * Reads and writes a profile's files through the Files service, and every path goes through
 * ProfileFilePath so that an existing file is found and rewritten in its own letter case. Reading
 * takes the header, then the comments, then the measurements, stopping at the first one missing or
 * damaged. The limits and the plan are read whenever the header reads. Writing passes one
 * ProfileWrite through WriteBytes, which skips every file after a failed one.
 */
#include "records/profile_store.h"

#include <QFileInfo>
#include <QLatin1StringView>

#include "platform/files.h"
#include "records/profile_names.h"

namespace brantor::records {
namespace {

// Writes the bytes unless an earlier file failed; notes the failure and any '?' in the result.
void WriteBytes(platform::Files& files, const QString& path, const platform::EncodedText& encoded,
                ProfileWrite& result) {
    // Once failedPath is set, later files are skipped, so it keeps the first failure.
    if (!result.Succeeded()) return;
    if (!files.Write(path, encoded.bytes)) {
        result.failedPath = path;
        return;
    }
    // Only a file that was written adds to replaced.
    result.replaced = result.replaced || encoded.replaced;
}

// The comment and measurement files, stopping at the first that cannot be opened.
void ReadLists(platform::Files& files, const QString& base, ProfileContents& contents) {
    const std::optional<QByteArray> comments =
        files.Read(ProfileFilePath(files, base, kCommentExtension));
    // A missing comment file leaves the comments and the measurements unset, without a damaged
    // extension.
    if (!comments) return;
    contents.comments = FileLines(*comments);

    const std::optional<QByteArray> measurements =
        files.Read(ProfileFilePath(files, base, kMeasurementExtension));
    if (!measurements) return;
    contents.measurements = RowsFromMeasurementFile(FileLines(*measurements));
    // An empty file gives no lines, so RowsFromMeasurementFile returns nullopt and ".mvs" is named
    // damaged.
    if (!contents.measurements) contents.damagedExtension = kMeasurementExtension;
}

}  // namespace

ProfileContents ReadProfileFiles(platform::Files& files, const QString& base) {
    ProfileContents contents;
    const std::optional<QByteArray> header =
        files.Read(ProfileFilePath(files, base, kHeaderExtension));
    if (!header) return contents;
    contents.header = HeaderFromLines(FileLines(*header));
    // A header of fewer than six lines stops here, before limits and plan.
    if (!contents.header) {
        contents.damagedExtension = kHeaderExtension;
        return contents;
    }
    ReadLists(files, base, contents);
    // The limits and the plan are read even when comments or measurements stopped early.
    if (const std::optional<QByteArray> limits =
            files.Read(ProfileFilePath(files, base, kLimitsExtension)))
        contents.limits = ParseLimits(*limits);
    if (const std::optional<QByteArray> plan =
            files.Read(ProfileFilePath(files, base, kPlanExtension)))
        contents.plan = ParsePlan(*plan);
    return contents;
}

ProfileWrite WriteProfileFiles(platform::Files& files, const QString& base,
                               const QStringList& comments, const QList<MeasurementRow>& rows) {
    ProfileWrite result;
    // The comments are written first, so if they fail the measurement file is left as it was.
    WriteBytes(files, ProfileFilePath(files, base, kCommentExtension), FileBytes(comments), result);
    WriteBytes(files, ProfileFilePath(files, base, kMeasurementExtension),
               MeasurementFileBytes(rows), result);
    return result;
}

ProfileWrite CreateProfileFiles(platform::Files& files, const QString& base,
                                const ProfileHeader& header) {
    ProfileWrite result;
    WriteBytes(files, ProfileFilePath(files, base, kHeaderExtension),
               FileBytes(HeaderFileLines(header)), result);
    // One empty string gives a file holding only CR LF.
    WriteBytes(files, ProfileFilePath(files, base, kCommentExtension), FileBytes({QString()}),
               result);
    WriteBytes(files, ProfileFilePath(files, base, kMeasurementExtension),
               FileBytes({OlderMeasurementHeaderLine()}), result);
    return result;
}

QString ProfileFilePath(platform::Files& files, const QString& base, const char* extension) {
    const QString path = base + QLatin1StringView(extension);
    // The folder is listed only when the name as written is not there.
    if (files.FileExists(path)) return path;
    const QFileInfo file(path);
    const QStringList names =
        files.FilesMatching(file.path(), QStringLiteral("*") + QLatin1StringView(extension));
    const std::optional<QString> name = NameIgnoringCase(names, file.fileName());
    // Only the file name takes the listed spelling, and the folder part stays as written; with no
    // match the lower-case path is returned.
    return name ? path.chopped(file.fileName().size()) + *name : path;
}

}  // namespace brantor::records
