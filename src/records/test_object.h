#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "records/comment_list_model.h"
#include "records/limits.h"
#include "records/measurement_list_model.h"
#include "records/measurement_plan.h"
#include "records/profile_store.h"

namespace brantor::platform {
class Files;
class SettingsStore;
}  // namespace brantor::platform

namespace brantor::records {

class RecoveryJournal;

// What the test object asks the operator in the middle of an operation; the panel answers with
// its boxes and dialogs, so that the object itself never shows a window.
class TestObjectQuestions {
  public:
    virtual ~TestObjectQuestions() = default;
    // Rows that were never saved were found in the journal: whether to list them again (No
    // discards them for good).
    virtual bool AskToRecover(int rows) = 0;
    // The lists are to be saved while no object is open: the base path of a profile just created
    // for them, or nullopt when none was.
    virtual std::optional<QString> CreateProfileForLists() = 0;
};

// What an object whose rows the operator changes needs beyond its files: the journal that keeps
// every listed row until it is saved, the operator's answers, and the settings store that holds
// the plan of each object type. brantor-cli, which only reads an object, goes without.
struct RowKeeping {
    RecoveryJournal& journal;
    TestObjectQuestions& questions;
    platform::SettingsStore& settings;
};

// The open test object, without widgets: its base path and the files beside it (.hed, .cmt,
// .mvs, .lim, .pln, each under the name it has whatever its letter case), its header, the
// measurement and comment lists, whether they hold changes that Save would write, its limits and
// the list's verdicts, where naming by its plan stands, and its side of the recovery journal.
// Every change of its rows goes through it, so that the journal and the changed state learn of
// each one here. A row deleted is not journalled: one never saved is offered back after a crash,
// which loses nothing.
class TestObject : public QObject {
    Q_OBJECT

  public:
    TestObject(platform::Files& files, std::optional<RowKeeping> keeping,
               QObject* parent = nullptr);

    // Open: its header has been read. Rows are listed by a measurement only while it is.
    bool IsOpen() const { return header_.has_value(); }
    // The path of its files without extension; "" before one was chosen. A profile chosen whose
    // header does not read keeps its base and stays closed.
    const QString& Base() const { return base_; }
    // The header read; empty fields while none is open.
    ProfileHeader Header() const { return header_.value_or(ProfileHeader{}); }
    // The path of the object's file with the extension, under the name it has.
    QString FilePath(const char* extension) const;
    // The lists hold changes that Save would write (DataChanged).
    bool Changed() const { return changed_; }
    // Leaving the lists would lose changes: they are changed, and either an object is open or
    // the lists hold rows that a profile could be created for.
    bool HasUnsavedChanges() const;
    // The lists, shown by the panel's views; their rows are changed through the functions below.
    MeasurementListModel& Measurements() { return measurements_; }
    const MeasurementListModel& Measurements() const { return measurements_; }
    CommentListModel& Comments() { return comments_; }
    const CommentListModel& Comments() const { return comments_; }
    // The plan and the point the next measured row is named after; no points: no plan.
    const PlanPosition& Plan() const { return plan_; }

    // The profile at base as reading its files found it (ReadProfileFiles), in place of whatever
    // was open: its header, lists, limits and plan; a damaged file is told. Rows of it that the
    // journal holds and the lists lack are offered back before the plan resumes after the newest
    // row. The changed state stays as it was: only Save sets it back.
    void Open(const QString& base, ProfileContents contents);
    // The profile just created at base (its files written by the new-object dialog), perhaps over
    // one of the same name, opened: that one's unsaved rows, limits and plan are not the new
    // object's. It starts with the plan last saved for its type.
    void New(const QString& base);
    // No object and empty lists without changes, as the panel opens.
    void Close();
    // Rows the journal holds for the open object, or for none, that the lists lack: offered back
    // as changed data, or discarded for good when the operator declines.
    void OfferUnsavedRows();
    // Save of the File menu: the lists, when they hold changes, written into the object's files
    // (into a profile created for them when none is open); then they hold none. False when they
    // were to be saved and were not.
    bool Save();
    // The lists written into the object's files, or into a profile created for them, as the save
    // question before a New, an Open or closing the panel asks; the changed state stays as it
    // is. False when the write failed or no profile was created: what was to follow must not
    // throw the lists away.
    bool WriteFiles();

    // A measurement's row on top, named after the plan's next point when there is a plan (which
    // then moves on); the object is open.
    void ListMeasurement(MeasurementRow row);
    // A row read from the instrument's memory on top, under its slot's name, with or without an
    // object open. The readout marks the lists changed once it has ended (MarkChanged).
    void ListReadRow(const MeasurementRow& row);
    // The operator's edit of a measurement row: its point and comment, in the journal too, so
    // that an unsaved row comes back as last shown.
    void RenameMeasurement(int row, const QString& point, const QString& comment);
    void DeleteMeasurement(int row);
    void SetComment(int row, const QString& comment);
    void DeleteCommentLine(int row);
    // The comment list's new-line row, when it is row, taken for a comment line, with a new one
    // after it. Not a change by itself: the click or the edit that took it is.
    void TakeNewLineRow(int row);
    // The lists count as changed (a click into the comment list starts a comment).
    void MarkChanged();

    // The limits written to the object's .lim file and the list judged with them; a failed
    // write is told and leaves the limits as they were.
    bool StoreLimits(const Limits& limits);
    // The row's point judged against that row from now on.
    bool SetBaseline(int row);
    // The verdicts with values normalised to 20 °C, or raw.
    void NormaliseTo20(bool normalise);

    // A new plan written to the object's .pln file (an empty one deletes it) and kept as its
    // type's; naming goes on at the same point when the plan still has it. A failed write is
    // told, and false.
    bool StorePlan(const QStringList& points);
    // The point the next listed row takes, moved by steps (negative: back) before measuring.
    void StepPlan(int steps);

  signals:
    // The header has been read: the object is open (its lists follow).
    void Opened();
    // No object is open any more; the lists are empty.
    void Closed();
    // The changed state set, to what it was or anew.
    void ChangeMarked(bool changed);
    // The lists were written into the object's files.
    void Saved();
    // The list has been judged again: other limits, or values normalised otherwise.
    void Judged();
    void PlanMoved(const PlanPosition& position);
    // What the operator must be told: the journal could not keep a row, a file was not written
    // (its full path), characters were written as '?', a file read is damaged (".hed", ".mvs").
    void JournalNotKept();
    void NotSaved(const QString& path);
    void CharactersReplaced();
    void FileCorrupt(const QString& extension);

  private:
    // Lists emptied, no header, no plan, no limits; the base and the changed state stay.
    void Clear();
    void SetChanged(bool changed);
    void SetPlan(const PlanPosition& position);
    // Naming by the plan, going on after the newest row's point.
    void FollowPlan(const QStringList& points);
    // The plan last saved for the object's type, written as its own.
    void StartTypePlan();
    bool WritePlan(const QStringList& points);
    void Judge(const Limits& limits, bool normaliseTo20);
    // The lists become those of a profile the operator creates for them.
    bool CreateProfileForLists();
    // The journal settles the rows of a profile replaced at base, and its limits and plan go.
    void ForgetReplacedProfile(const QString& base);
    // A row on top, kept in the journal.
    void ListRow(const MeasurementRow& row);
    // The profile the lists' rows are journalled under: the open one, or "" for none.
    QString JournalProfile() const;
    // An append to the journal that failed is told.
    void Kept(bool kept);
    bool ListsEmpty() const;

    platform::Files& files_;
    std::optional<RowKeeping> keeping_;
    QString base_;
    std::optional<ProfileHeader> header_;
    bool changed_ = false;
    MeasurementListModel measurements_;
    CommentListModel comments_;
    PlanPosition plan_;
};

}  // namespace brantor::records
