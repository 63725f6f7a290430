/*
 * Holds the test object without widgets. Open, New and CreateProfileForLists set base_ and
 * header_, fill the two list models and resume the plan. Every row change runs through methods
 * that report to the journal via Kept and set changed_ through SetChanged, which emits
 * ChangeMarked. Saving runs Save, then WriteFiles, then WriteProfileFiles, and creates a profile
 * first when only loose lists exist. Failures are told by signals, never by windows. Limits and
 * plan have their own files; StoreLimits and WritePlan write these at once, apart from Save and
 * the changed state.
 */
#include "records/test_object.h"

#include "platform/files.h"
#include "records/recovery_journal.h"

namespace brantor::records {

TestObject::TestObject(platform::Files& files, std::optional<RowKeeping> keeping, QObject* parent)
    : QObject(parent), files_(files), keeping_(keeping) {}

QString TestObject::FilePath(const char* extension) const {
    return ProfileFilePath(files_, base_, extension);
}

bool TestObject::HasUnsavedChanges() const {
    // When lists are changed but no object is open and both lists are empty, WriteFiles would
    // return true without writing, so nothing would be lost.
    return changed_ && (IsOpen() || !ListsEmpty());
}

void TestObject::Open(const QString& base, ProfileContents contents) {
    // Clear emits Closed and drops the plan and limits. If the header is missing, the object stays
    // closed with empty lists but keeps this base_.
    Clear();
    base_ = base;
    if (contents.header) {
        header_ = *contents.header;
        emit Opened();
    }
    if (contents.comments) comments_.Open(*contents.comments);
    if (contents.measurements) measurements_.SetRows(std::move(*contents.measurements));
    if (!contents.damagedExtension.isEmpty()) emit FileCorrupt(contents.damagedExtension);
    // Limits read from the files count only when the header was read; otherwise the list is judged
    // against empty Limits.
    Judge(IsOpen() ? contents.limits : Limits{}, measurements_.JudgedAt20());
    if (IsOpen()) OfferUnsavedRows();
    // After the rows offered back: the plan named them before the panel ended.
    FollowPlan(IsOpen() ? contents.plan : QStringList{});
}

void TestObject::New(const QString& base) {
    // This settles the replaced profile's journalled rows and removes its .lim and .pln files
    // before reading, so the new object does not inherit them.
    ForgetReplacedProfile(base);
    Open(base, ReadProfileFiles(files_, base));
    // It runs after Open, because the header's object type picks the plan.
    StartTypePlan();
}

void TestObject::Close() {
    Clear();
    base_.clear();
    SetChanged(false);
}

void TestObject::OfferUnsavedRows() {
    // Without keeping there is no journal to recover rows from.
    if (!keeping_) return;
    const QString profile = JournalProfile();
    const QList<MeasurementRow> unsaved = keeping_->journal.Unsaved(profile, measurements_.Rows());
    if (unsaved.isEmpty()) return;
    // Declining discards the rows from the journal; a failed discard is told through
    // JournalNotKept.
    if (!keeping_->questions.AskToRecover(static_cast<int>(unsaved.size()))) {
        Kept(keeping_->journal.Discard(profile, unsaved));
        return;
    }
    // Oldest first, so that the newest ends on top as when they arrived.
    for (const MeasurementRow& row : unsaved) measurements_.InsertAtTop(row);
    // Recovered rows are unsaved data, so the lists count as changed even though Open otherwise
    // leaves the changed state alone.
    MarkChanged();
}

bool TestObject::Save() {
    // With no changes, this returns success without touching any file.
    if (!changed_) return true;
    if (!WriteFiles()) return false;
    SetChanged(false);
    return true;
}

bool TestObject::WriteFiles() {
    if (!IsOpen()) {
        // With no object and no rows there is nothing to write, and that counts as success.
        if (ListsEmpty()) return true;
        if (!CreateProfileForLists()) return false;
    }
    const ProfileWrite written =
        WriteProfileFiles(files_, base_, comments_.Lines(), measurements_.Rows());
    // This is emitted before the success check, so a save can report both replaced characters and
    // a failure.
    if (written.replaced) emit CharactersReplaced();
    if (!written.Succeeded()) {
        emit NotSaved(written.failedPath);
        return false;
    }
    // Only after a complete write does the journal learn the rows are saved; until then a crash
    // would still offer them back.
    if (keeping_) Kept(keeping_->journal.ProfileWritten(base_, measurements_.Rows()));
    emit Saved();
    return true;
}

void TestObject::ListMeasurement(MeasurementRow row) {
    if (!plan_.points.isEmpty()) {
        // The plan's name replaces whatever point the row arrived with, and then the plan moves
        // one step on.
        row.point = NextPointName(plan_);
        StepPlan(1);
    }
    ListRow(row);
    MarkChanged();
}

void TestObject::ListReadRow(const MeasurementRow& row) {
    // Unlike ListMeasurement, neither the plan nor the changed state moves here.
    ListRow(row);
}

void TestObject::RenameMeasurement(int row, const QString& point, const QString& comment) {
    // The row is copied before the edit, so the journal receives the row as it was listed together
    // with its new point and comment.
    const MeasurementRow listed = measurements_.Row(row);
    measurements_.SetPointAndComment(row, point, comment);
    if (keeping_) Kept(keeping_->journal.Rename(JournalProfile(), listed, point, comment));
    MarkChanged();
}

void TestObject::DeleteMeasurement(int row) {
    measurements_.RemoveRow(row);
    MarkChanged();
}

void TestObject::SetComment(int row, const QString& comment) {
    comments_.SetComment(row, comment);
    MarkChanged();
}

void TestObject::DeleteCommentLine(int row) {
    comments_.RemoveLine(row);
    MarkChanged();
}

void TestObject::TakeNewLineRow(int row) {
    comments_.TakeNewLineRow(row);
}

void TestObject::MarkChanged() {
    SetChanged(true);
}

bool TestObject::StoreLimits(const Limits& limits) {
    // The .lim file is written at once, whatever the changed state.
    const QString path = FilePath(kLimitsExtension);
    if (!files_.Write(path, LimitsFile(limits))) {
        emit NotSaved(path);
        return false;
    }
    // The list is judged again only after the write succeeded, so the verdicts shown match the
    // file.
    Judge(limits, measurements_.JudgedAt20());
    return true;
}

bool TestObject::SetBaseline(int row) {
    return StoreLimits(
        WithBaseline(measurements_.JudgedLimits(), KeyOfRow(measurements_.Row(row))));
}

void TestObject::NormaliseTo20(bool normalise) {
    Judge(measurements_.JudgedLimits(), normalise);
}

bool TestObject::StorePlan(const QStringList& points) {
    if (!WritePlan(points)) return false;
    // The next test object of this type starts with it.
    if (keeping_) StoreTypePlan(keeping_->settings, Header().objectType, points);
    SetPlan(Replanned(plan_, points));
    return true;
}

void TestObject::StepPlan(int steps) {
    SetPlan(Stepped(plan_, steps));
}

void TestObject::Clear() {
    comments_.Clear();
    measurements_.Clear();
    header_.reset();
    // Closed is emitted even when nothing was open, because every Open starts here.
    emit Closed();
    SetPlan({});
    Judge({}, measurements_.JudgedAt20());
}

void TestObject::SetChanged(bool changed) {
    changed_ = changed;
    emit ChangeMarked(changed);
}

void TestObject::SetPlan(const PlanPosition& position) {
    plan_ = position;
    emit PlanMoved(plan_);
}

void TestObject::FollowPlan(const QStringList& points) {
    // Rows are inserted at the top, so row 0 is the newest. With no rows, an empty point is passed
    // on.
    const QString newest = measurements_.rowCount() > 0 ? measurements_.Row(0).point : QString();
    SetPlan(ResumedAfter(points, newest));
}

void TestObject::StartTypePlan() {
    if (!keeping_) return;
    const QStringList points = TypePlan(keeping_->settings, Header().objectType);
    // A failed write has already been told by WritePlan; the plan is then not followed.
    if (points.isEmpty() || !WritePlan(points)) return;
    FollowPlan(points);
}

bool TestObject::WritePlan(const QStringList& points) {
    const QString path = FilePath(kPlanExtension);
    if (points.isEmpty()) {
        // With no points, the plan file is removed instead, and a failed Remove is told like a
        // failed write.
        if (files_.Remove(path)) return true;
        emit NotSaved(path);
        return false;
    }
    const platform::EncodedText file = PlanFile(points);
    if (file.replaced) emit CharactersReplaced();
    if (!files_.Write(path, file.bytes)) {
        emit NotSaved(path);
        return false;
    }
    return true;
}

void TestObject::Judge(const Limits& limits, bool normaliseTo20) {
    measurements_.Judge(limits, normaliseTo20);
    emit Judged();
}

// The lists stay as they are and become the new profile's.
bool TestObject::CreateProfileForLists() {
    // Without keeping there is no one to ask, so loose lists cannot get a profile.
    if (!keeping_) return false;
    const std::optional<QString> base = keeping_->questions.CreateProfileForLists();
    if (!base) return false;
    ForgetReplacedProfile(*base);
    base_ = *base;
    // Only the header is taken from the new profile's files; the lists in memory are kept and will
    // be written over whatever those files hold.
    header_ = ReadProfileFiles(files_, base_).header.value_or(ProfileHeader{});
    emit Opened();
    comments_.EnsureNewLineRow();
    StartTypePlan();
    return true;
}

void TestObject::ForgetReplacedProfile(const QString& base) {
    // Passing no rows tells the journal the profile at base was written empty, which settles its
    // journalled rows.
    if (keeping_) Kept(keeping_->journal.ProfileWritten(base, {}));
    files_.Remove(ProfileFilePath(files_, base, kLimitsExtension));
    files_.Remove(ProfileFilePath(files_, base, kPlanExtension));
}

void TestObject::ListRow(const MeasurementRow& row) {
    measurements_.InsertAtTop(row);
    if (keeping_) Kept(keeping_->journal.Add(JournalProfile(), row));
}

QString TestObject::JournalProfile() const {
    // Rows listed with no object open are journalled under an empty profile name, which
    // OfferUnsavedRows then uses for closed lists.
    return IsOpen() ? base_ : QString();
}

void TestObject::Kept(bool kept) {
    if (!kept) emit JournalNotKept();
}

bool TestObject::ListsEmpty() const {
    return comments_.rowCount() == 0 && measurements_.rowCount() == 0;
}

}  // namespace brantor::records
