#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/text_encoding.h"

namespace brantor::platform {
class SettingsStore;
}

// A test object's measurement plan: the names of its points in the order the operator measures
// them ("L1", "L2", "L3"), kept in "<base>.pln" beside the profile's files (Windows-1252, CR LF,
// one name a line). While a plan exists, each row a measurement lists takes its next name.
namespace brantor::records {

inline constexpr char kPlanExtension[] = ".pln";

// A plan's name as the plan keeps it: without the blanks around it, at most kPointLength
// characters. The rows' points are compared without their blanks, so a blank kept here would
// name a point no row ever matches.
QString PlanPointName(const QString& text);

// The plan in a file's bytes: blank lines are skipped, each name taken by PlanPointName.
QStringList ParsePlan(const QByteArray& bytes);
// The file of a plan, read back whole by ParsePlan.
platform::EncodedText PlanFile(const QStringList& points);

// Whether the plan dialog takes the name: 1 to kPointLength characters without the blanks
// around it.
bool IsPlanPointName(const QString& name);

// Where naming by the plan stands: the plan and the name the next listed row takes.
struct PlanPosition {
    QStringList points;  // empty: no plan, rows keep their numbered names
    int next = 0;

    bool operator==(const PlanPosition&) const = default;
};

// A plan opened with a profile: after the newest row's point when the plan names it, else at
// the plan's first name.
PlanPosition ResumedAfter(const QStringList& points, const QString& newestPoint);
// Moved by steps (negative: back), round from the last name to the first and back.
PlanPosition Stepped(PlanPosition position, int steps);
// A plan edited: the same next name when the new plan still has it, else its first name.
PlanPosition Replanned(const PlanPosition& position, const QStringList& points);
// The name the next listed row takes; "" without a plan.
QString NextPointName(const PlanPosition& position);

// The plan last saved for an object type, which a new test object of that type starts with.
// An empty type has none.
QStringList TypePlan(const platform::SettingsStore& settings, const QString& objectType);
void StoreTypePlan(platform::SettingsStore& settings, const QString& objectType,
                   const QStringList& points);

}  // namespace brantor::records
