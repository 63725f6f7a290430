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
const QString kProfile = QStringLiteral("profile");
const QString kRow = QStringLiteral("row");
const QString kRows = QStringLiteral("rows");
const QString kSaved = QStringLiteral("saved");
const QString kSettled = QStringLiteral("settled");

QJsonArray TextsArray(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

std::optional<QStringList> TextsOf(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    QStringList texts;
    for (const QJsonValue& text : value.toArray()) {
        if (!text.isString()) return std::nullopt;
        texts << text.toString();
    }
    return texts;
}

// A row's texts as one hash key, each in the form in which a row read back from its profile's
// file matches the row listed ("Mp:3      " is "Mp:3 "); the separator is no character a list
// row holds.
QString KeyOf(const QStringList& texts) {
    QStringList compared;
    for (const QString& text : texts) compared << ComparedForm(text);
    return compared.join(QChar(0x1F));
}

// How many times each row is listed.
QHash<QString, int> Counted(const QList<QStringList>& rows) {
    QHash<QString, int> counts;
    for (const QStringList& row : rows) ++counts[KeyOf(row)];
    return counts;
}

// Takes one of the row from the counts; false when none is left.
bool TakeOne(QHash<QString, int>& counts, const QStringList& row) {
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
        object[kRow] = TextsArray(row->texts);
        if (row->settled) object[kSettled] = true;
    } else {
        const auto& settle = std::get<JournalSettle>(entry);
        object[kAt] = settle.at.toString(Qt::ISODateWithMs);
        object[kSaved] = settle.profile;
        if (settle.rows) {
            QJsonArray rows;
            for (const QStringList& texts : *settle.rows) rows.append(TextsArray(texts));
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
    if (object[kProfile].isString()) {
        const std::optional<QStringList> texts = TextsOf(object[kRow]);
        if (!texts) return std::nullopt;
        return JournalRow{at, object[kProfile].toString(), *texts, object[kSettled].toBool(false)};
    }
    if (!object[kSaved].isString()) return std::nullopt;
    JournalSettle settle{at, object[kSaved].toString(), std::nullopt};
    if (object.contains(kRows)) {
        if (!object[kRows].isArray()) return std::nullopt;
        QList<QStringList> rows;
        for (const QJsonValue& row : object[kRows].toArray()) {
            const std::optional<QStringList> texts = TextsOf(row);
            if (!texts) return std::nullopt;
            rows << *texts;
        }
        settle.rows = rows;
    }
    return settle;
}

QList<JournalEntry> ParseJournal(QByteArrayView bytes) {
    QList<JournalEntry> entries;
    for (const QByteArrayView line :
         QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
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
            if (!row->settled) unsettled[row->profile] << rows.size();
            rows << *row;
            continue;
        }
        const auto& settle = std::get<JournalSettle>(entry);
        QList<qsizetype>& open = unsettled[settle.profile];
        if (!settle.rows) {
            for (const qsizetype index : open) rows[index].settled = true;
            open.clear();
            continue;
        }
        QHash<QString, int> counts = Counted(*settle.rows);
        open.removeIf([&](qsizetype index) {
            if (!TakeOne(counts, rows[index].texts)) return false;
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
        if (row.at.addDays(days) > now) kept << row;
    }
    return kept;
}

QList<QStringList> RowsToRecover(const QList<JournalRow>& rows, const QString& profile,
                                 const QList<QStringList>& listed) {
    QHash<QString, int> inLists = Counted(listed);
    QList<QStringList> recovered;
    for (const JournalRow& row : rows) {
        if (row.settled || row.profile != profile || TakeOne(inLists, row.texts)) continue;
        recovered << row.texts;
    }
    return recovered;
}

QList<QStringList> AdoptedRows(const QList<JournalRow>& rows, const QString& profile,
                               const QList<QStringList>& listed) {
    QHash<QString, int> inLists = Counted(listed);
    // A listed row that is also one of the profile's own unsaved rows is that row.
    for (const JournalRow& row : rows) {
        if (!row.settled && row.profile == profile) TakeOne(inLists, row.texts);
    }
    QList<QStringList> adopted;
    for (const JournalRow& row : rows) {
        if (!row.settled && row.profile.isEmpty() && TakeOne(inLists, row.texts))
            adopted << row.texts;
    }
    return adopted;
}

QString JournalPathBeside(const QString& settingsFile) {
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/measurements.journal");
}

RecoveryJournal::RecoveryJournal(platform::Files& files, const platform::Clock& clock, QString path)
    : files_(files), clock_(clock), path_(std::move(path)) {}

bool RecoveryJournal::Add(const QString& profile, const QStringList& row) {
    return Append(JournalRow{clock_.Now(), profile, row, false});
}

bool RecoveryJournal::ProfileWritten(const QString& profile, const QList<QStringList>& listed) {
    const QList<QStringList> adopted =
        profile.isEmpty() ? QList<QStringList>() : AdoptedRows(Rows(), profile, listed);
    bool kept = Append(JournalSettle{clock_.Now(), profile, std::nullopt});
    if (!adopted.isEmpty()) kept = Append(JournalSettle{clock_.Now(), QString(), adopted}) && kept;
    return kept;
}

bool RecoveryJournal::Discard(const QString& profile, const QList<QStringList>& rows) {
    return Append(JournalSettle{clock_.Now(), profile, rows});
}

QList<QStringList> RecoveryJournal::Unsaved(const QString& profile,
                                            const QList<QStringList>& listed) {
    return RowsToRecover(Rows(), profile, listed);
}

bool RecoveryJournal::Compact() {
    const std::optional<QByteArray> bytes = files_.Read(path_);
    entries_.emplace();
    if (!bytes) return true;
    QByteArray compacted;
    QList<JournalEntry> kept;
    for (const JournalRow& row : WithoutExpired(SettleRows(ParseJournal(*bytes)), clock_.Now())) {
        compacted += JournalLine(row);
        kept << row;
    }
    // Also rewritten when a line did not read, so that nothing is appended to a torn one.
    if (compacted != *bytes && !files_.Write(path_, compacted)) {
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
    appendFailed_ = !files_.Append(path_, line);
    if (appendFailed_) {
        qCWarning(lcJournal).noquote() << "cannot append to" << path_;
        return false;
    }
    if (entries_) entries_->append(entry);
    return true;
}

}  // namespace brantor::records
