/*
 * Tests DiskFiles against a fresh QTemporaryDir for each test. It covers whole-file reads and
 * writes, writes that fail part way, output files that replace their path only on Commit, folder
 * creation, sorted listings, writable volumes and the pseudo file system filter. The fixture
 * helpers Make and Entries build and inspect the folder with Qt directly, so the checks do not
 * depend on the code under test. FileSizeLimit lowers RLIMIT_FSIZE for one scope, so a write runs
 * out of room.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>

#include "platform/files.h"
#include "support/qt_printers.h"

namespace brantor::platform {
namespace {

class DiskFilesTest : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Creates a file with the given bytes (or a folder when the name ends in '/') beside the
    // others, without going through the code under test.
    void Make(const QString& name, const QByteArray& bytes = "x") const {
        if (name.endsWith(u'/')) {
            ASSERT_TRUE(QDir(dir_.path()).mkpath(name));
            return;
        }
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A short write fails the test here rather than leaving a smaller file behind for the
        // checks.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QStringList Entries() const {
        // Hidden entries are listed too, so no leftover file escapes the count, whatever its name.
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    DiskFiles files_;
};

TEST_F(DiskFilesTest, ReadGivesTheWholeFileOrNothing) {
    // 15 bytes, with a non-ASCII byte and an embedded NUL. The explicit size keeps everything
    // after the NUL, so Read must return raw bytes and not text cut off at the zero.
    Make("a.hed", QByteArray("Object Id\r\n\xB0\0end", 15));
    Make("sub/");
    EXPECT_EQ(files_.Read(PathOf("a.hed")), QByteArray("Object Id\r\n\xB0\0end", 15));
    EXPECT_EQ(files_.Read(PathOf("missing.hed")), std::nullopt);
    // A folder reads as nullopt, just like a missing path.
    EXPECT_EQ(files_.Read(PathOf("sub")), std::nullopt);
}

TEST_F(DiskFilesTest, WriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(files_.Write(PathOf("a.mvs"), "a longer first content\r\n"));
    // The shorter second content must not leave the tail of the first behind.
    ASSERT_TRUE(files_.Write(PathOf("a.mvs"), "short\r\n"));
    EXPECT_EQ(files_.Read(PathOf("a.mvs")), "short\r\n");
    // An empty write still makes the file: Read gives an empty array, not nullopt.
    ASSERT_TRUE(files_.Write(PathOf("empty.cmt"), ""));
    EXPECT_EQ(files_.Read(PathOf("empty.cmt")), "");
    EXPECT_EQ(Entries(), (QStringList{"a.mvs", "empty.cmt"}));
}

TEST_F(DiskFilesTest, WriteFailsWhereNoFileCanBe) {
    Make("plain");
    EXPECT_FALSE(files_.Write(PathOf("missing/a.mvs"), "x"));
    // Neither a missing parent nor a parent that is a plain file lets the write create anything.
    EXPECT_FALSE(files_.Write(PathOf("plain/a.mvs"), "x"));
    EXPECT_EQ(Entries(), QStringList{"plain"});
}

// Restores the file size limit and the signal it raises when the test ends.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ would otherwise end the process when a write crosses the limit. With the signal
        // ignored, the write fails with an error instead, and that error is what DiskFiles must
        // handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered, so the destructor can raise it back to the saved value
        // without privilege.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Not copyable: a copy's destructor would restore the limit and handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(DiskFilesTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
    // Root ignores permissions; a file size limit makes the disk look full after 1000 bytes.
    const QByteArray old = "Object Id\r\nCB7\r\nObject Type\r\nT-100\r\nOperator\r\nOP1\r\n";
    Make("a.hed", old);
    bool written = true;
    {
        const FileSizeLimit limit(1000);
        // 64 KiB against a 1000-byte limit, so the write is cut off part way through.
        written = files_.Write(PathOf("a.hed"), QByteArray(64 * 1024, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(files_.Read(PathOf("a.hed")), old);
    EXPECT_EQ(Entries(), QStringList{"a.hed"});
}

TEST_F(DiskFilesTest, AnOutputFileReplacesThePathOnlyWhenCommitted) {
    // Four rounds, each with its own file named after the two flags; 10.csv is an old file that is
    // dropped. 00.csv never remains, because it had no old file and was not committed.
    for (const bool existed : {false, true}) {
        for (const bool committed : {false, true}) {
            SCOPED_TRACE(testing::Message() << (existed ? "old file" : "no file")
                                            << (committed ? ", committed" : ", dropped"));
            const QString name = QStringLiteral("%1%2.csv").arg(existed).arg(committed);
            const std::optional<QByteArray> before =
                existed ? std::optional<QByteArray>("old;lines\r\n") : std::nullopt;
            if (before) Make(name, *before);
            auto file = files_.OpenForWriting(PathOf(name));
            ASSERT_NE(file, nullptr);
            ASSERT_TRUE(file->Write("new;"));
            ASSERT_TRUE(file->Write("lines\r\n"));
            // Before Commit, the path still reads as it was before: missing, or the old bytes.
            EXPECT_EQ(files_.Read(PathOf(name)), before);
            if (committed) {
                EXPECT_TRUE(file->Commit()) << file->ErrorText().toStdString();
            }
            file.reset();
            EXPECT_EQ(files_.Read(PathOf(name)),
                      committed ? std::optional<QByteArray>("new;lines\r\n") : before);
            // The file exists afterwards when a commit wrote it or an old file was kept.
            EXPECT_EQ(files_.FileExists(PathOf(name)), committed || existed);
        }
    }
    // No temporary file is left beside them.
    EXPECT_EQ(Entries(), (QStringList{"01.csv", "10.csv", "11.csv"}));
}

TEST_F(DiskFilesTest, NoOutputFileWhereNoFileCanBe) {
    Make("plain");
    Make("sub/");
    for (const char* path : {"missing/a.csv", "plain/a.csv", "sub"}) {
        SCOPED_TRACE(path);
        // Opening fails for a missing parent, for a parent that is a plain file, and for a path
        // that is already a folder.
        EXPECT_EQ(files_.OpenForWriting(PathOf(path)), nullptr);
    }
    EXPECT_EQ(Entries(), (QStringList{"plain", "sub"}));
}

TEST_F(DiskFilesTest, FileExistsForFilesOnly) {
    Make("a.hed");
    Make("sub/");
    EXPECT_TRUE(files_.FileExists(PathOf("a.hed")));
    EXPECT_FALSE(files_.FileExists(PathOf("sub")));
    EXPECT_FALSE(files_.FileExists(PathOf("missing.hed")));
}

TEST_F(DiskFilesTest, CreateFolderMakesExactlyOneFolder) {
    Make("plain");
    struct Case {
        const char* path;
        FolderCreation result;
        bool folderAfterwards;
    };
    // Rows run in order and share state. The first creates new, and the second finds it already
    // there. A plain file at the path reports Exists, yet FolderExists stays false. A missing
    // parent is not made, so at most one level is created.
    const Case cases[] = {
        {"new", FolderCreation::Created, true},
        {"new", FolderCreation::Exists, true},
        {"plain", FolderCreation::Exists, false},
        {"missing/new", FolderCreation::Failed, false},
        {"plain/new", FolderCreation::Failed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(files_.CreateFolder(PathOf(c.path)), c.result);
        EXPECT_EQ(files_.FolderExists(PathOf(c.path)), c.folderAfterwards);
    }
    // The failed missing/new row did not create its parent on the way.
    EXPECT_FALSE(files_.FolderExists(PathOf("missing")));
}

TEST_F(DiskFilesTest, ListingsAreSortedIgnoringCaseWithoutHiddenEntries) {
    // Names starting with a dot are hidden. folder.mvs is a folder, so FilesMatching leaves it
    // out, and x.mvs.bak does not match *.mvs.
    for (const char* name : {"beta/", "Alpha/", "gamma/", ".hidden/", "folder.mvs/", "b.MVS",
                             "A.mvs", "c.hed", ".h.mvs", "delta", "x.mvs.bak"})
        Make(name);
    EXPECT_EQ(files_.Subfolders(dir_.path()),
              (QStringList{"Alpha", "beta", "folder.mvs", "gamma"}));
    // The pattern matches in any case, both ways round, and results come in case-insensitive
    // order, A.mvs before b.MVS.
    EXPECT_EQ(files_.FilesMatching(dir_.path(), "*.mvs"), (QStringList{"A.mvs", "b.MVS"}));
    EXPECT_EQ(files_.FilesMatching(dir_.path(), "*.HED"), QStringList{"c.hed"});
    // A missing folder lists as empty rather than failing.
    EXPECT_EQ(files_.Subfolders(PathOf("missing")), QStringList{});
    EXPECT_EQ(files_.FilesMatching(PathOf("missing"), "*.mvs"), QStringList{});
}

// Runs against this machine's real mounts, so it checks only what holds everywhere: the root comes
// first and is named /, and no root appears twice.
TEST(WritableVolumes, TheRootFirstAndEveryVolumeOnceAsAFolder) {
    DiskFiles files;
    const QList<Volume> volumes = files.WritableVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    EXPECT_EQ(volumes.front().rootPath, "/");
    EXPECT_EQ(volumes.front().displayName, "/");
    QSet<QString> roots;
    for (const Volume& volume : volumes) {
        SCOPED_TRACE(volume.rootPath.toStdString());
        EXPECT_FALSE(roots.contains(volume.rootPath));
        roots.insert(volume.rootPath);
        EXPECT_TRUE(files.FolderExists(volume.rootPath));
        EXPECT_FALSE(volume.displayName.isEmpty());
        EXPECT_FALSE(volume.rootPath.startsWith("/proc") || volume.rootPath.startsWith("/sys"));
    }
}

TEST(IsPseudoFileSystem, RemovableMediaCountKernelViewsDoNot) {
    // fuseblk counts as real while fuse.gvfsd-fuse does not, so a name starting with fuse does not
    // decide on its own.
    for (const char* type :
         {"vfat", "exfat", "ntfs", "ntfs3", "fuseblk", "ext4", "xfs", "btrfs", "nfs4", "cifs"}) {
        EXPECT_FALSE(IsPseudoFileSystem(type)) << type;
    }
    for (const char* type : {"proc", "sysfs", "tmpfs", "devtmpfs", "cgroup", "cgroup2", "overlay",
                             "squashfs", "devpts", "fuse.gvfsd-fuse"}) {
        EXPECT_TRUE(IsPseudoFileSystem(type)) << type;
    }
}

}  // namespace
}  // namespace brantor::platform
