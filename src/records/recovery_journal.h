#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

#include "records/measurement_row.h"

namespace brantor::platform {
class Clock;
class Files;
}  // namespace brantor::platform

// Every measurement row the panel adds, kept in a journal until the lists holding it are saved,
// so that rows lost to a crash or to a wrong answer can be offered back.
//
// One JSON object per line (UTF-8, LF), appended and flushed to the disk at once:
//   {"at":"2026-12-13T09:41:07.000Z","profile":"/data/CB7","row":[19 texts]}   a row added
//   {"at":"...","saved":"/data/CB7"}                 the profile saved: its earlier rows settle
//   {"at":"...","saved":"","rows":[[...],...]}        only the earlier rows with these texts settle
//   {"at":"...","renamed":"/data/CB7","row":[19 texts],"point":"L1","comment":"..."}
//                                    a listed row's point and comment changed by the operator
// A row may carry "settled":true once the journal has been compacted; compaction also folds the
// renames into the rows. A line that does not read (a crash cut it short) is passed over.
namespace brantor::records {

// Days a row stays in the journal after it was added, once settled and while unsettled.
inline constexpr int kSettledRowDays = 30;
inline constexpr int kUnsettledRowDays = 90;

struct JournalRow {
    QDateTime at;     // UTC
    QString profile;  // the base path of the profile it was added to; "" when none was open
    MeasurementRow row;
    bool settled = false;

    bool operator==(const JournalRow&) const = default;
};

// Settles a profile's earlier rows: all of them, or only those with the listed texts.
struct JournalSettle {
    QDateTime at;
    QString profile;
    std::optional<QList<MeasurementRow>> rows;

    bool operator==(const JournalSettle&) const = default;
};

// The operator's edit of a listed row: the profile's oldest unsettled row with the texts listed
// takes the new point and comment. A row already settled keeps its name: its profile's file
// holds it.
struct JournalRename {
    QDateTime at;
    QString profile;
    MeasurementRow row;  // as listed before the edit
    QString point;
    QString comment;

    bool operator==(const JournalRename&) const = default;
};

using JournalEntry = std::variant<JournalRow, JournalSettle, JournalRename>;

// One line, its LF included.
QByteArray JournalLine(const JournalEntry& entry);
std::optional<JournalEntry> ParseJournalLine(QByteArrayView line);
// Every entry that reads, in order.
QList<JournalEntry> ParseJournal(QByteArrayView bytes);

// The rows in order, each renamed and settled by the later entries that name it.
QList<JournalRow> SettleRows(const QList<JournalEntry>& entries);
// The rows still within their days at now.
QList<JournalRow> WithoutExpired(const QList<JournalRow>& rows, const QDateTime& now);
// A profile's unsettled rows, oldest first, except those the lists already hold (a row saved
// moments before a crash kept the journal from learning of it). Rows match as the profile's file
// gives them back: each text in the file's character set and without trailing blanks; so do the
// rows a settle lists.
QList<MeasurementRow> RowsToRecover(const QList<JournalRow>& rows, const QString& profile,
                                    const QList<MeasurementRow>& listed);
// Of the lists' rows, those that came from no profile and are unsettled: saved with a profile
// now, they settle. A listed row matches the profile's own unsettled rows first.
QList<MeasurementRow> AdoptedRows(const QList<JournalRow>& rows, const QString& profile,
                                  const QList<MeasurementRow>& listed);

// The journal file beside the settings store's file.
QString JournalPathBeside(const QString& settingsFile);

// The journal on the disk. The file is read once, at the first question or compaction; later
// entries are kept in memory as they are appended, so that one program's journal is never read
// twice.
class RecoveryJournal {
  public:
    RecoveryJournal(platform::Files& files, const platform::Clock& clock, QString path);

    // The appends below are false when the journal could not keep the entry (a full disk, a
    // file that cannot be written): the rows are then not safe, which the operator must learn.
    // A row added to the lists.
    [[nodiscard]] bool Add(const QString& profile, const MeasurementRow& row);
    // A profile's files written, saved or created anew: the profile's earlier rows settle, and
    // those of the listed rows that came from no profile.
    [[nodiscard]] bool ProfileWritten(const QString& profile, const QList<MeasurementRow>& listed);
    // Rows the operator chose not to take back.
    [[nodiscard]] bool Discard(const QString& profile, const QList<MeasurementRow>& rows);
    // A listed row given a new point and comment, so that it comes back as last shown. Nothing is
    // appended when both stay as they were.
    [[nodiscard]] bool Rename(const QString& profile, const MeasurementRow& listed,
                              const QString& point, const QString& comment);
    // The profile's rows to offer back.
    QList<MeasurementRow> Unsaved(const QString& profile, const QList<MeasurementRow>& listed);
    // Rewrites the journal without its expired rows and with saves folded into the rows, when
    // that changes anything. False when it could not be rewritten; nothing is lost then, the
    // journal goes on as it was.
    bool Compact();

    const QString& Path() const { return path_; }

  private:
    QList<JournalRow> Rows();
    bool Append(const JournalEntry& entry);

    platform::Files& files_;
    const platform::Clock& clock_;
    QString path_;
    bool appendFailed_ = false;
    // What the file holds, once read.
    std::optional<QList<JournalEntry>> entries_;
};

}  // namespace brantor::records
