/*
 * Keeps measurement rows in an append-only file of JSON lines until their profiles are saved, and
 * answers which rows to offer back. Lines parse into row, rename and settle entries. SettleRows
 * replays them in order to give each row its final point, comment and settled flag.
 * WithoutExpired, RowsToRecover and AdoptedRows answer on that result, matching rows by their
 * KeyOf texts and counting duplicates one for one. RecoveryJournal reads the file into a cache
 * while none is held, appends each new entry to the file and to any cache, and Compact rewrites
 * the file as the surviving rows alone.
 */
#include "records/recovery_journal.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include "platform/clock.h"
#include "platform/files.h"
#include "records/profile_files.h"

namespace brantor::records {
namespace {

Q_LOGGING_CATEGORY(lcJournal, "brantor.journal")

const QString kAt = QStringLiteral("at");
const QString kComment = QStringLiteral("comment");
const QString kPoint = QStringLiteral("point");
const QString kProfile = QStringLiteral("profile");
const QString kRenamed = QStringLiteral("renamed");
const QString kRow = QStringLiteral("row");
const QString kRows = QStringLiteral("rows");
const QString kSaved = QStringLiteral("saved");
const QString kSettled = QStringLiteral("settled");

QJsonArray TextsArray(const MeasurementRow& row) {
    return QJsonArray::fromStringList(TextsOf(row));
}

std::optional<MeasurementRow> RowOf(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    QStringList texts;
    for (const QJsonValue& text : value.toArray()) {
        if (!text.isString()) return std::nullopt;
        texts << text.toString();
    }
    return RowFromTexts(texts);
}

// A row's texts as one hash key, each in the form in which a row read back from its profile's
// file matches the row listed ("Mp:3      " is "Mp:3 "); the separator is no character a list
// row holds.
QString KeyOf(const MeasurementRow& row) {
    QStringList compared;
    for (const QString& text : TextsOf(row)) compared << ComparedForm(text);
    return compared.join(QChar(0x1F));
}

// How many times each row is listed.
QHash<QString, int> Counted(const QList<MeasurementRow>& rows) {
    QHash<QString, int> counts;
    // Equal rows count up, so each listed copy matches exactly one journal row.
    for (const MeasurementRow& row : rows) ++counts[KeyOf(row)];
    return counts;
}

// Takes one of the row from the counts; false when none is left.
bool TakeOne(QHash<QString, int>& counts, const MeasurementRow& row) {
    const auto found = counts.find(KeyOf(row));
    if (found == counts.end() || *found == 0) return false;
    --*found;
    return true;
}

}  // namespace

QByteArray JournalLine(const JournalEntry& entry) {
    QJsonObject object;
    if (const auto* row = std::get_if<JournalRow>(&entry)) {
        object[kAt] = row->at.toString(Qt::ISODateWithMs);
        object[kProfile] = row->profile;
        object[kRow] = TextsArray(row->row);
        // Written only when true; an absent key reads back as false.
        if (row->settled) object[kSettled] = true;
    } else if (const auto* rename = std::get_if<JournalRename>(&entry)) {
        object[kAt] = rename->at.toString(Qt::ISODateWithMs);
        object[kRenamed] = rename->profile;
        object[kRow] = TextsArray(rename->row);
        object[kPoint] = rename->point;
        object[kComment] = rename->comment;
    } else {
        const auto& settle = std::get<JournalSettle>(entry);
        object[kAt] = settle.at.toString(Qt::ISODateWithMs);
        object[kSaved] = settle.profile;
        // No rows means no rows key, which reads back as settle all; an empty list still writes an
        // empty array, which settles nothing.
        if (settle.rows) {
            QJsonArray rows;
            for (const MeasurementRow& row : *settle.rows) rows.append(TextsArray(row));
            object[kRows] = rows;
        }
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<JournalEntry> ParseJournalLine(QByteArrayView line) {
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QDateTime at = QDateTime::fromString(object[kAt].toString(), Qt::ISODateWithMs);
    if (!at.isValid()) return std::nullopt;
    // The kind follows the first of profile, renamed and saved that is a string; a line with none
    // of them reads as nothing.
    if (object[kProfile].isString()) {
        const std::optional<MeasurementRow> row = RowOf(object[kRow]);
        if (!row) return std::nullopt;
        return JournalRow{at, object[kProfile].toString(), *row, object[kSettled].toBool(false)};
    }
    if (object[kRenamed].isString()) {
        const std::optional<MeasurementRow> row = RowOf(object[kRow]);
        if (!row || !object[kPoint].isString() || !object[kComment].isString()) return std::nullopt;
        return JournalRename{at, object[kRenamed].toString(), *row, object[kPoint].toString(),
                             object[kComment].toString()};
    }
    if (!object[kSaved].isString()) return std::nullopt;
    JournalSettle settle{at, object[kSaved].toString(), std::nullopt};
    if (object.contains(kRows)) {
        // A rows value that is not an array, or any row in it that does not read, rejects the
        // whole line rather than settling fewer rows.
        if (!object[kRows].isArray()) return std::nullopt;
        QList<MeasurementRow> rows;
        for (const QJsonValue& value : object[kRows].toArray()) {
            const std::optional<MeasurementRow> row = RowOf(value);
            if (!row) return std::nullopt;
            rows << *row;
        }
        settle.rows = rows;
    }
    return settle;
}

QList<JournalEntry> ParseJournal(QByteArrayView bytes) {
    QList<JournalEntry> entries;
    for (const QByteArrayView line :
         QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        // Blank pieces, such as the one after the final LF, are skipped; a line that does not
        // parse is dropped and the rest are still read.
        if (line.trimmed().isEmpty()) continue;
        if (std::optional<JournalEntry> entry = ParseJournalLine(line))
            entries << *std::move(entry);
    }
    return entries;
}

QList<JournalRow> SettleRows(const QList<JournalEntry>& entries) {
    QList<JournalRow> rows;
    // The positions of each profile's unsettled rows, so that a save touches only its own.
    QHash<QString, QList<qsizetype>> unsettled;
    for (const JournalEntry& entry : entries) {
        if (const auto* row = std::get_if<JournalRow>(&entry)) {
            // Only unsettled rows get a position, so a row settled by an earlier compaction is
            // neither renamed nor settled again.
            if (!row->settled) unsettled[row->profile] << rows.size();
            rows << *row;
            continue;
        }
        if (const auto* rename = std::get_if<JournalRename>(&entry)) {
            const QString listed = KeyOf(rename->row);
            // Positions run in the order added, so the profile's oldest unsettled row with the
            // listed texts takes the name; a rename that matches none changes nothing.
            for (const qsizetype index : unsettled.value(rename->profile)) {
                MeasurementRow& renamed = rows[index].row;
                if (KeyOf(renamed) != listed) continue;
                // The row's key changes with it, so a later rename or settle must list its texts
                // as renamed.
                renamed.point = rename->point;
                renamed.comment = rename->comment;
                break;
            }
            continue;
        }
        const auto& settle = std::get<JournalSettle>(entry);
        QList<qsizetype>& open = unsettled[settle.profile];
        // Only rows added before this entry are open here; rows added after it stay unsettled.
        if (!settle.rows) {
            for (const qsizetype index : open) rows[index].settled = true;
            open.clear();
            continue;
        }
        QHash<QString, int> counts = Counted(*settle.rows);
        // Each listed text settles one open row, oldest first. If it is listed once while two open
        // rows share its texts, it settles the older and leaves the newer open.
        open.removeIf([&](qsizetype index) {
            if (!TakeOne(counts, rows[index].row)) return false;
            rows[index].settled = true;
            return true;
        });
    }
    return rows;
}

QList<JournalRow> WithoutExpired(const QList<JournalRow>& rows, const QDateTime& now) {
    QList<JournalRow> kept;
    for (const JournalRow& row : rows) {
        const int days = row.settled ? kSettledRowDays : kUnsettledRowDays;
        // A settled row added exactly 30 days before now is dropped, since the sum is not after
        // now; one added 29 days before is kept.
        if (row.at.addDays(days) > now) kept << row;
    }
    return kept;
}

QList<MeasurementRow> RowsToRecover(const QList<JournalRow>& rows, const QString& profile,
                                    const QList<MeasurementRow>& listed) {
    QHash<QString, int> inLists = Counted(listed);
    QList<MeasurementRow> recovered;
    for (const JournalRow& row : rows) {
        // With two equal unsettled rows journaled and one listed copy, the older is counted as
        // listed and only the newer comes back.
        if (row.settled || row.profile != profile || TakeOne(inLists, row.row)) continue;
        recovered << row.row;
    }
    return recovered;
}

QList<MeasurementRow> AdoptedRows(const QList<JournalRow>& rows, const QString& profile,
                                  const QList<MeasurementRow>& listed) {
    QHash<QString, int> inLists = Counted(listed);
    // A listed row that is also one of the profile's own unsaved rows is that row.
    for (const JournalRow& row : rows) {
        if (!row.settled && row.profile == profile) TakeOne(inLists, row.row);
    }
    QList<MeasurementRow> adopted;
    for (const JournalRow& row : rows) {
        // Each remaining listed copy adopts one unsettled row that was added with no profile.
        if (!row.settled && row.profile.isEmpty() && TakeOne(inLists, row.row)) adopted << row.row;
    }
    return adopted;
}

QString JournalPathBeside(const QString& settingsFile) {
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/measurements.journal");
}

RecoveryJournal::RecoveryJournal(platform::Files& files, const platform::Clock& clock, QString path)
    : files_(files), clock_(clock), path_(std::move(path)) {}

bool RecoveryJournal::Add(const QString& profile, const MeasurementRow& row) {
    return Append(JournalRow{clock_.Now(), profile, row, false});
}

bool RecoveryJournal::ProfileWritten(const QString& profile, const QList<MeasurementRow>& listed) {
    // Adoption is worked out before either settle is appended. For the empty profile it is
    // skipped, as the first settle already closes every row added with no profile.
    const QList<MeasurementRow> adopted =
        profile.isEmpty() ? QList<MeasurementRow>() : AdoptedRows(Rows(), profile, listed);
    bool kept = Append(JournalSettle{clock_.Now(), profile, std::nullopt});
    // Adopted rows are settled under the empty profile they were added with. The order of && still
    // tries this append after the first failed, and the result is false if either failed.
    if (!adopted.isEmpty()) kept = Append(JournalSettle{clock_.Now(), QString(), adopted}) && kept;
    return kept;
}

bool RecoveryJournal::Discard(const QString& profile, const QList<MeasurementRow>& rows) {
    return Append(JournalSettle{clock_.Now(), profile, rows});
}

bool RecoveryJournal::Rename(const QString& profile, const MeasurementRow& listed,
                             const QString& point, const QString& comment) {
    if (listed.point == point && listed.comment == comment) return true;
    return Append(JournalRename{clock_.Now(), profile, listed, point, comment});
}

QList<MeasurementRow> RecoveryJournal::Unsaved(const QString& profile,
                                               const QList<MeasurementRow>& listed) {
    return RowsToRecover(Rows(), profile, listed);
}

bool RecoveryJournal::Compact() {
    const std::optional<QByteArray> bytes = files_.Read(path_);
    // The cache becomes an empty list first, so a missing file leaves an empty journal in memory
    // and Rows does not read it again.
    entries_.emplace();
    if (!bytes) return true;
    QByteArray compacted;
    QList<JournalEntry> kept;
    // Only rows are written back, with renames and settles folded into them and expired rows
    // dropped, so a settled row's line carries settled.
    for (const JournalRow& row : WithoutExpired(SettleRows(ParseJournal(*bytes)), clock_.Now())) {
        compacted += JournalLine(row);
        kept << row;
    }
    // Also rewritten when a line did not read, so that nothing is appended to a torn one.
    if (compacted != *bytes && !files_.Write(path_, compacted)) {
        // The cache then holds the entries of the file as it stayed.
        entries_ = ParseJournal(*bytes);
        return false;
    }
    entries_ = kept;
    return true;
}

QList<JournalRow> RecoveryJournal::Rows() {
    if (!entries_) entries_ = ParseJournal(files_.Read(path_).value_or(QByteArray()));
    return SettleRows(*entries_);
}

bool RecoveryJournal::Append(const JournalEntry& entry) {
    // After a failed append the file may end in a torn line: the next entry starts a line of
    // its own.
    const QByteArray line = (appendFailed_ ? QByteArray("\n") : QByteArray()) + JournalLine(entry);
    // Only the entry right after a failure gets the leading LF; a success clears the flag.
    appendFailed_ = !files_.Append(path_, line);
    if (appendFailed_) {
        qCWarning(lcJournal).noquote() << "cannot append to" << path_;
        return false;
    }
    // Before the first read there is no cache to add to: the entry is on the disk, where that
    // first read finds it.
    if (entries_) entries_->append(entry);
    return true;
}

}  // namespace brantor::records
