#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "records/limits.h"
#include "records/measurement_plan.h"
#include "records/profile_files.h"

namespace brantor::platform {
class Files;
}

// Reading and writing a profile's three files, and the limits and plan beside them, through the
// file service; no widgets. A file is the one of its extension whatever the letter case of its
// name ("P.MVS", "P.LIM", as a stick written elsewhere may hold them), and is rewritten under
// that name; only a file that is not there yet gets the lower-case extension.
namespace brantor::records {

inline constexpr auto kHeaderExtension = ".hed";
inline constexpr auto kCommentExtension = ".cmt";
inline constexpr auto kMeasurementExtension = ".mvs";

// What reading a profile found. Reading stops at the first of the three files that cannot be
// opened (no message) or is damaged (damagedExtension names it); what was read before stays.
// Beside a header that reads, the limits and the plan are read too; a missing file has none.
struct ProfileContents {
    std::optional<ProfileHeader> header;  // the profile is open when this is set
    std::optional<QStringList> comments;  // the comment lines, without a new-line row
    std::optional<QList<MeasurementRow>> measurements;
    QString damagedExtension;  // ".hed", ".cmt" or ".mvs"; "" when none
    Limits limits;
    QStringList plan;  // the names of its points
};

ProfileContents ReadProfileFiles(platform::Files& files, const QString& base);

// The result of writing: the first file that could not be written (full path, "" when all were),
// and whether any character had to be written as '?'.
struct ProfileWrite {
    QString failedPath;
    bool replaced = false;

    bool Succeeded() const { return failedPath.isEmpty(); }
};

// The comment file and the measurement file from the lists; the header file is not rewritten.
// Stops at the first file that fails.
[[nodiscard]] ProfileWrite WriteProfileFiles(platform::Files& files, const QString& base,
                                             const QStringList& comments,
                                             const QList<MeasurementRow>& rows);

// A new profile: the header, a comment file of one empty line, and a measurement file holding
// the older layout's header line. Existing files of the same names are replaced.
[[nodiscard]] ProfileWrite CreateProfileFiles(platform::Files& files, const QString& base,
                                              const ProfileHeader& header);

// The path of the profile's file with the extension, under the name it has.
QString ProfileFilePath(platform::Files& files, const QString& base, const char* extension);

}  // namespace brantor::records
