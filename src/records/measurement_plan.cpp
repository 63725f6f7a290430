/*
 * Reads and writes the plan file one name a line, and moves a PlanPosition, a plan with the index
 * of its next name, round the plan. Also keeps the last plan of each object type in the settings
 * store as one line-break-joined text under the type's percent-encoded key.
 */
#include "records/measurement_plan.h"

#include <QUrl>

#include "platform/settings_store.h"
#include "records/measurement_row.h"
#include "records/profile_files.h"

namespace brantor::records {
namespace {

// The settings section of the type plans; a key is the type percent-encoded, so that "/" and
// "\" in a type make no groups of the store.
constexpr auto kTypePlanSection = "Messplaene";
// Names cannot hold a line break: the plan file is one name a line.
constexpr QChar kNameSeparator = u'\n';

// Percent-encoding gives ASCII only, so Latin-1 turns it into a QString without loss.
QString TypeKey(const QString& objectType) {
    return QString::fromLatin1(QUrl::toPercentEncoding(objectType));
}

}  // namespace

QString PlanPointName(const QString& text) {
    // A second trim drops blanks the cut leaves at the end: "L1        X" cut to 10 is "L1"
    // followed by 8 blanks, kept as "L1".
    return text.trimmed().left(kPointLength).trimmed();
}

QStringList ParsePlan(const QByteArray& bytes) {
    QStringList points;
    for (const QString& line : FileLines(bytes)) {
        const QString point = PlanPointName(line);
        // Blank lines and lines of blanks give "" and are skipped.
        if (!point.isEmpty()) points << point;
    }
    return points;
}

platform::EncodedText PlanFile(const QStringList& points) {
    return FileBytes(points);
}

bool IsPlanPointName(const QString& name) {
    // The length is checked after trimming, so "  L1  " passes. A line break is refused because
    // stored plans are joined with one.
    const QString point = name.trimmed();
    return !point.isEmpty() && point.size() <= kPointLength && !point.contains(u'\n') &&
           !point.contains(u'\r');
}

PlanPosition ResumedAfter(const QStringList& points, const QString& newestPoint) {
    const qsizetype newest = points.indexOf(newestPoint.trimmed());
    // A newest point the plan does not name starts the plan at its first name.
    if (newest < 0) return {points, 0};
    // One step after the newest row's point: a newest point at the plan's last index wraps to 0.
    return Stepped({points, static_cast<int>(newest)}, 1);
}

PlanPosition Stepped(PlanPosition position, int steps) {
    const auto size = static_cast<int>(position.points.size());
    if (size == 0) return position;
    // C++'s % keeps the dividend's sign, so the size is added before a second %: next 0, steps -1
    // and size 3 give -1 % 3 = -1, then (-1 + 3) % 3 = 2.
    position.next = ((position.next + steps) % size + size) % size;
    return position;
}

PlanPosition Replanned(const PlanPosition& position, const QStringList& points) {
    // An index of -1, when the next name is not in the new plan, starts the new plan at 0.
    const qsizetype kept = points.indexOf(NextPointName(position));
    return {points, kept < 0 ? 0 : static_cast<int>(kept)};
}

QString NextPointName(const PlanPosition& position) {
    // QList::value gives "" for an index out of range, as with an empty plan.
    return position.points.value(position.next);
}

QStringList TypePlan(const platform::SettingsStore& settings, const QString& objectType) {
    if (objectType.trimmed().isEmpty()) return {};
    const QString stored =
        settings.Read(QString::fromLatin1(kTypePlanSection), TypeKey(objectType));
    QStringList points;
    // Each stored name is checked again and trimmed; a name IsPlanPointName refuses is dropped
    // rather than cut.
    for (const QString& name : stored.split(kNameSeparator, Qt::SkipEmptyParts)) {
        if (IsPlanPointName(name)) points << PlanPointName(name);
    }
    return points;
}

void StoreTypePlan(platform::SettingsStore& settings, const QString& objectType,
                   const QStringList& points) {
    if (objectType.trimmed().isEmpty()) return;
    const QString section = QString::fromLatin1(kTypePlanSection);
    // An empty plan removes the type's key rather than storing an empty text.
    if (points.isEmpty()) {
        settings.Remove(section, TypeKey(objectType));
        return;
    }
    settings.Write(section, TypeKey(objectType), points.join(kNameSeparator));
}

}  // namespace brantor::records
