/*
 * Tests the profile store, which keeps each profile as three files sharing one base path and
 * differing only in extension: a header, a comment file and a measurement file. Each test runs in
 * a fresh temporary folder with a CB7 subfolder and checks the bytes on disk through plain QFile
 * access, apart from the store. Creating writes header, comments and measurements in that order,
 * and saving writes comments before measurements; both stop at the first failure, which
 * FailingFiles injects by file suffix. Reading goes in the same order and stops at the first
 * missing or damaged file. Line endings, the single-byte character set, the letter case of
 * extensions and the replaced flag each get their own test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files.h"
#include "records/profile_store.h"
#include "support/failing_files.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

using testing_support::FailingFiles;

// Six CRLF-terminated lines, each label followed by its value; kHeader is what reading these bytes
// yields, and CreateProfileFiles is expected to write exactly these bytes for kHeader.
const QByteArray kHeaderBytes = "Object Id\r\nCB7\r\nObject Type\r\nT-100\r\nOperator\r\nOP1\r\n";
const ProfileHeader kHeader{"CB7", "T-100", "OP1"};

class ProfileStoreTest : public ::testing::Test {
  protected:
    // base_ lies inside CB7, so that folder has to exist before any test writes under base_.
    void SetUp() override { ASSERT_TRUE(QDir(dir_.path()).mkdir("CB7")); }

    // The extension is appended as given, letter case included, e.g. ".hed" gives ".../CB7/CB7
    // 2024 3 7.hed".
    QString PathOf(const char* extension) const { return base_ + extension; }

    // Files are looked at and put in place beside the code under test, not through it.
    std::optional<QByteArray> Bytes(const char* extension) const {
        QFile file(PathOf(extension));
        // A file that cannot be opened, normally because it is absent, reads as nullopt, so tests
        // compare against std::nullopt to mean "no file".
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

    // Removes the file for nullopt.
    void Put(const char* extension, const std::optional<QByteArray>& bytes) const {
        // Removing first makes nullopt leave no file behind and keeps one case of a loop from
        // leaking into the next.
        QFile::remove(PathOf(extension));
        if (!bytes) return;
        QFile file(PathOf(extension));
        // An ASSERT inside a void helper returns only from the helper; the failure still fails the
        // test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*bytes), bytes->size());
    }

    // dir_ is declared before base_, so the temporary folder is constructed when base_ is built
    // from it; swapping these members would call filePath on an object not yet constructed.
    QTemporaryDir dir_;
    QString base_ = dir_.filePath("CB7/CB7 2024 3 7");
    // Real file access; tests that need a write to fail pass a FailingFiles instead.
    platform::DiskFiles disk_;
};

TEST_F(ProfileStoreTest, ANewProfileHoldsTheHeaderAnEmptyCommentAndTheOlderHeaderLine) {
    const ProfileWrite result = CreateProfileFiles(disk_, base_, kHeader);
    EXPECT_TRUE(result.Succeeded());
    // replaced stays false because every character of kHeader fits the file's character set.
    EXPECT_FALSE(result.replaced);
    EXPECT_EQ(Bytes(kHeaderExtension), kHeaderBytes);
    // An empty comment list is written as one empty CRLF line, which reads back as a single empty
    // comment, not as no comments.
    EXPECT_EQ(Bytes(kCommentExtension), "\r\n");
    EXPECT_EQ(Bytes(kMeasurementExtension),
              "Measuring Point             Value         Unit          Current [A]   Date       "
              "   Time          Comment\r\n");

    const ProfileContents contents = ReadProfileFiles(disk_, base_);
    EXPECT_EQ(contents.header, kHeader);
    EXPECT_EQ(contents.comments, QStringList{""});
    // A measurement file holding only its header line reads as an empty list, unlike a missing
    // file (nullopt) or an empty one (damaged).
    EXPECT_EQ(contents.measurements, QList<MeasurementRow>{});
    // An empty damagedExtension means no file was found damaged.
    EXPECT_EQ(contents.damagedExtension, "");
}

TEST_F(ProfileStoreTest, SavingRewritesCommentsAndMeasurementsInTheCurrentLayout) {
    ASSERT_TRUE(CreateProfileFiles(disk_, base_, kHeader).Succeeded());
    // ü and ° take one byte each in the file's character set, and the empty comment keeps its
    // place as an empty line.
    const QStringList comments = {"Schütz gut", "", "20°"};
    // The first row gives all nineteen texts, the last being its comment; the second gives only
    // the first five and leaves the rest empty.
    const QList<MeasurementRow> rows = {
        RowFromTexts({"Mp:1", "07.03.24", "14:05", "1.234", "mOhm", "100", "100", "", "", "", "",
                      "", "", "", "", "", "", "A123456", "erste Messung"}),
        RowFromTexts({"Mp:2", "07.03.24", "14:06", "12.5", "µOhm"}),
    };
    const ProfileWrite result = WriteProfileFiles(disk_, base_, comments, rows);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_FALSE(result.replaced);
    // Saving leaves the header file exactly as created.
    EXPECT_EQ(Bytes(kHeaderExtension), kHeaderBytes);
    // ü becomes byte 0xFC and ° byte 0xB0, every line ends in CRLF, and the empty middle comment
    // stays an empty line.
    EXPECT_EQ(Bytes(kCommentExtension), "Sch\xFCtz gut\r\n\r\n20\xB0\r\n");

    // Three lines: the header line in the current layout, then one line per row.
    const QStringList lines = FileLines(*Bytes(kMeasurementExtension));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("MeasPnt       Date          Time"));
    // Every zone before the comment has a fixed width, so the first row's comment starts at
    // character 252.
    EXPECT_EQ(lines[1].mid(252), "erste Messung");
    // A row without a comment is still padded to the full 252 characters, trailing blanks
    // included, as the endsWith check confirms.
    EXPECT_EQ(lines[2].size(), 252);
    const QByteArray mvs = *Bytes(kMeasurementExtension);
    // Zones are padded to 14 characters: "Mp:2" plus ten blanks, then "07.03.24" plus six.
    EXPECT_TRUE(mvs.contains("erste Messung\r\nMp:2" + QByteArray(10, ' ') + "07.03.24" +
                             QByteArray(6, ' ') + "14:06"));
    EXPECT_TRUE(mvs.endsWith("  \r\n"));

    const ProfileContents contents = ReadProfileFiles(disk_, base_);
    EXPECT_EQ(contents.header, kHeader);
    EXPECT_EQ(contents.comments, comments);
    ASSERT_TRUE(contents.measurements.has_value());
    ASSERT_EQ(contents.measurements->size(), 2);
    EXPECT_EQ(contents.measurements->at(0).comment, "erste Messung");
    // Reading keeps part of the point zone's padding, "Mp:2" coming back as ten characters, while
    // date, time, value and unit come back bare.
    EXPECT_EQ(TextsOf(contents.measurements->at(1)).mid(0, 5),
              (QStringList{"Mp:2      ", "07.03.24", "14:06", "12.5", "µOhm"}));
}

TEST_F(ProfileStoreTest, ReadingStopsAtTheFirstMissingOrDamagedFile) {
    using Bytes = std::optional<QByteArray>;
    // Each case lays down the three files as given, then states which parts reading should yield
    // and which extension it should name as damaged.
    struct Case {
        const char* what;
        Bytes header;
        Bytes comments;
        Bytes measurements;
        bool headerRead;
        bool commentsRead;
        bool measurementsRead;
        const char* damaged;
    };
    // Reading skips the first line as the header line, so this file yields exactly one row.
    const QByteArray mvs = "header\r\nMp:1\r\n";
    // A missing file yields nullopt for itself and every later file but names no damage; a file
    // that is present but unreadable, such as a header cut before its last value or an empty
    // measurement file, is named in damagedExtension and also stops reading.
    const Case cases[] = {
        {"all there", kHeaderBytes, "c\r\n", mvs, true, true, true, ""},
        {"no header file", std::nullopt, "c\r\n", mvs, false, false, false, ""},
        {"a header of five lines", kHeaderBytes.left(kHeaderBytes.lastIndexOf("OP1")), "c\r\n", mvs,
         false, false, false, ".hed"},
        {"no comment file", kHeaderBytes, std::nullopt, mvs, true, false, false, ""},
        {"no measurement file", kHeaderBytes, "c\r\n", std::nullopt, true, true, false, ""},
        {"an empty measurement file", kHeaderBytes, "c\r\n", "", true, true, false, ".mvs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put removes each file first, so a nullopt leaves the file absent even after an earlier
        // case wrote it.
        Put(kHeaderExtension, c.header);
        Put(kCommentExtension, c.comments);
        Put(kMeasurementExtension, c.measurements);
        const ProfileContents contents = ReadProfileFiles(disk_, base_);
        EXPECT_EQ(contents.header, c.headerRead ? std::optional(kHeader) : std::nullopt);
        EXPECT_EQ(contents.comments,
                  c.commentsRead ? std::optional(QStringList{"c"}) : std::nullopt);
        EXPECT_EQ(contents.measurements.has_value(), c.measurementsRead);
        if (contents.measurements) {
            EXPECT_EQ(contents.measurements->size(), 1);
        }
        EXPECT_EQ(contents.damagedExtension, c.damaged);
    }
}

TEST_F(ProfileStoreTest, FilesWrittenWithLineFeedsAloneReadTheSame) {
    // The header lacks even a final line feed; lone LF line endings are read the same way as CRLF.
    Put(kHeaderExtension, "Object Id\nCB7\nObject Type\nT-100\nOperator\nOP1");
    Put(kCommentExtension, "eins\nzwei\n");
    Put(kMeasurementExtension, "header\nMp:1          1.234\n");
    const ProfileContents contents = ReadProfileFiles(disk_, base_);
    EXPECT_EQ(contents.header, kHeader);
    EXPECT_EQ(contents.comments, (QStringList{"eins", "zwei"}));
    ASSERT_TRUE(contents.measurements.has_value());
    ASSERT_EQ(contents.measurements->size(), 1);
    EXPECT_EQ(contents.measurements->at(0).value, "1.234");
}

TEST_F(ProfileStoreTest, AFailingWriteNamesItsFileAndStopsThere) {
    struct Case {
        const char* failing;
        QStringList writtenBefore;  // extensions
    };
    // Each case names the failing extension and the files written before it, in write order:
    // header, comments, measurements.
    const Case cases[] = {
        {".hed", {}},
        {".cmt", {".hed"}},
        {".mvs", {".hed", ".cmt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Clear all three files so each case begins with no profile on disk.
        for (const char* extension : {kHeaderExtension, kCommentExtension, kMeasurementExtension})
            Put(extension, std::nullopt);
        FailingFiles files;
        // FailingFiles fails any write whose path ends in one of these suffixes; written lists
        // only the paths whose writes succeeded.
        files.failingSuffixes = {c.failing};
        const ProfileWrite result = CreateProfileFiles(files, base_, kHeader);
        EXPECT_FALSE(result.Succeeded());
        // failedPath is the full path of the first failing file.
        EXPECT_EQ(result.failedPath, base_ + c.failing);
        QStringList expectedWritten;
        for (const QString& extension : c.writtenBefore) expectedWritten.append(base_ + extension);
        // Nothing after the failing file is written, so written holds only the files ahead of it.
        EXPECT_EQ(files.written, expectedWritten);
        // The measurement file, last in order, never reaches the disk in any of the cases.
        EXPECT_EQ(Bytes(kMeasurementExtension), std::nullopt);
    }
}

TEST_F(ProfileStoreTest, WhenTheCommentFileFailsTheMeasurementFileStaysAsItWas) {
    ASSERT_TRUE(CreateProfileFiles(disk_, base_, kHeader).Succeeded());
    const std::optional<QByteArray> before = Bytes(kMeasurementExtension);
    FailingFiles files;
    files.failingSuffixes = {kCommentExtension};
    // Saving does not rewrite the header, so with the comment file failing first, written stays
    // empty.
    const ProfileWrite result = WriteProfileFiles(files, base_, {"neu"}, {RowFromTexts({"Mp:1"})});
    EXPECT_EQ(result.failedPath, PathOf(kCommentExtension));
    EXPECT_EQ(files.written, QStringList{});
    // The comment file keeps the bytes CreateProfileFiles gave it.
    EXPECT_EQ(Bytes(kCommentExtension), "\r\n");
    EXPECT_EQ(Bytes(kMeasurementExtension), before);

    // The same FailingFiles with another suffix: the comments now reach the disk and the
    // measurement write fails.
    files.failingSuffixes = {kMeasurementExtension};
    EXPECT_EQ(WriteProfileFiles(files, base_, {"neu"}, {RowFromTexts({"Mp:1"})}).failedPath,
              PathOf(kMeasurementExtension));
    EXPECT_EQ(Bytes(kCommentExtension), "neu\r\n");
    // Even after its own write failed, the measurement file still holds the bytes it was created
    // with.
    EXPECT_EQ(Bytes(kMeasurementExtension), before);
}

// A profile copied from a system that ignores letter case may name its files "P.MVS": they are
// read, and rewritten, under the names they have; no second set with lower-case names appears.
TEST_F(ProfileStoreTest, FilesAreReadAndWrittenUnderTheLetterCaseTheirNamesHave) {
    const QString folder = dir_.filePath("CB7");
    const struct {
        const char* hed;
        const char* cmt;
        const char* mvs;
    } cases[] = {{".HED", ".CMT", ".MVS"}, {".Hed", ".cmt", ".MVS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mvs);
        // Empty the folder so spellings from the previous case do not remain.
        for (const QString& name : QDir(folder).entryList(QDir::Files)) QDir(folder).remove(name);
        const QList<MeasurementRow> rows = {
            RowFromTexts({"Mp:1", "07.03.24", "14:05", "1234.5", "uOhm"})};
        // Writes directly without removing first, since the folder was just emptied.
        const auto put = [this](const char* extension, const QByteArray& bytes) {
            QFile file(base_ + extension);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put(c.hed, kHeaderBytes);
        put(c.cmt, "eins\r\n");
        // MeasurementFileBytes gives the bytes a save would write for these rows.
        put(c.mvs, MeasurementFileBytes(rows).bytes);

        const ProfileContents read = ReadProfileFiles(disk_, base_);
        EXPECT_EQ(read.header, kHeader);
        EXPECT_EQ(read.comments, QStringList{"eins"});
        ASSERT_TRUE(read.measurements.has_value());
        EXPECT_EQ(read.measurements->size(), 1);
        // ProfileFilePath resolves an extension to the spelling found on disk.
        EXPECT_EQ(ProfileFilePath(disk_, base_, kMeasurementExtension), base_ + c.mvs);

        // Save, create again over the existing profile, then save again: each step must reuse the
        // spellings found on disk.
        ASSERT_TRUE(WriteProfileFiles(disk_, base_, {"zwei"}, rows + rows).Succeeded());
        ASSERT_TRUE(CreateProfileFiles(disk_, base_, kHeader).Succeeded());
        ASSERT_TRUE(WriteProfileFiles(disk_, base_, {"drei"}, rows + rows).Succeeded());
        const QString name = QFileInfo(base_).fileName();
        // Exactly three names, sorted without regard to case, show that no lower-case copy was
        // made alongside.
        QStringList expected = {name + c.cmt, name + c.hed, name + c.mvs};
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), expected);
        const ProfileContents reread = ReadProfileFiles(disk_, base_);
        EXPECT_EQ(reread.comments, QStringList{"drei"});
        // The reread returns the last save's data, so the writes went to the same files that
        // reading uses.
        EXPECT_EQ(reread.measurements->size(), 2);
    }

    // Where both spellings lie side by side, the exact one is the profile's.
    QFile lower(base_ + kMeasurementExtension);
    ASSERT_TRUE(lower.open(QIODevice::WriteOnly));
    // An empty file is enough, since only its name is checked; the last case's ".MVS" file is
    // still beside it.
    lower.close();
    EXPECT_EQ(ProfileFilePath(disk_, base_, kMeasurementExtension), base_ + kMeasurementExtension);
}

TEST_F(ProfileStoreTest, ACharacterOutsideTheSetIsWrittenAsAQuestionMarkAndReported) {
    // U+2713 has no place in the file's character set, so it is written as '?' and replaced is
    // set; the header reads back with the '?'.
    const ProfileWrite created = CreateProfileFiles(disk_, base_, {"CB7", "T-100", "OP \u2713"});
    EXPECT_TRUE(created.Succeeded());
    EXPECT_TRUE(created.replaced);
    EXPECT_EQ(ReadProfileFiles(disk_, base_).header, (ProfileHeader{"CB7", "T-100", "OP ?"}));

    struct Case {
        QStringList comments;
        QString pointName;
        bool replaced;
    };
    // replaced reflects only its own call, so the plain case after the create reports false again,
    // while an emoji in a comment or Ω in a point name each report true.
    const Case cases[] = {
        {{"ok"}, "Mp:1", false},
        {{"\U0001F600"}, "Mp:1", true},
        {{"ok"}, "Mp:\u03A9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointName.toStdString());
        const ProfileWrite written =
            WriteProfileFiles(disk_, base_, c.comments, {RowFromTexts({c.pointName})});
        EXPECT_TRUE(written.Succeeded());
        EXPECT_EQ(written.replaced, c.replaced);
    }
}

}  // namespace
}  // namespace brantor::records
