#include "screens/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <map>

#include "FaultyFileSystem.h"
#include "TestFiles.h"

namespace screens {
namespace {

using Call = FaultyFileSystem::Call;

// Whichever call fails, a file new or replaced, the failure is the system's
// reason, the earlier file stays as it was and no temporary file is left;
// a file bigger than the writer's pieces fails part way in.
TEST(AtomicFileTest, AnyFailingCallLeavesTheFolderAsItWas) {
    const QByteArray big(300000, 'x');
    for (const QByteArray& bytes : {QByteArray("new text\n"), big}) {
        for (const bool earlier : {false, true}) {
            for (const FaultyFileSystem::Fault& fault : FaultyFileSystem::kFaults) {
                // A plain write makes no link and reads no size.
                if (fault.call == Call::kLink || fault.call == Call::kSize) continue;
                SCOPED_TRACE(std::string(FaultyFileSystem::kNames[static_cast<int>(fault.call)]) +
                             (earlier ? " over an earlier file" : " as a new file") + ", " +
                             std::to_string(bytes.size()) + " bytes");
                QTemporaryDir dir;
                ASSERT_TRUE(dir.isValid());
                const QString path = dir.filePath("out.txt");
                if (earlier) WriteAll(path, "earlier\n");
                const std::map<QString, QByteArray> before = FolderContents(dir.path());

                FaultyFileSystem faulty;
                faulty.FailAt(fault.call, 1, fault.error);
                Status written = Status::Ok();
                {
                    const files::UseFileSystem use(faulty);
                    written = WriteWholeFile(path, bytes);
                }
                ASSERT_TRUE(faulty.Failed());
                EXPECT_FALSE(written.ok());
                EXPECT_EQ(written.message(), std::strerror(fault.error));
                EXPECT_TRUE(FolderContents(dir.path()) == before)
                    << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();

                // The same write without the fault goes through.
                ASSERT_TRUE(WriteWholeFile(path, bytes).ok());
                EXPECT_EQ(ReadAll(path), bytes);
                EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
            }
        }
    }
}

// A replaced file keeps its permissions; a new one gets the umask's.
TEST(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("kept.txt");
    WriteAll(path, "earlier");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteWholeFile(path, "later").ok());
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    const mode_t mask = umask(022);
    const QString fresh = dir.filePath("fresh.txt");
    ASSERT_TRUE(WriteWholeFile(fresh, "new").ok());
    umask(mask);
    ASSERT_EQ(stat(QFile::encodeName(fresh).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// A name that is a symbolic link stays one: the file it points to, in
// another folder, is replaced, and no temporary file is left in either.
TEST(AtomicFileTest, SymbolicLinkStaysALink) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    const QString real = dir.filePath("elsewhere/real.txt");
    WriteAll(real, "earlier");
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link("elsewhere/real.txt", link));
    ASSERT_TRUE(WriteWholeFile(link, "later").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), "later");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"elsewhere", "link.txt"}));
    EXPECT_EQ(QDir(dir.filePath("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList{"real.txt"});
}

// A file committed as new never replaces one: taken names are passed over,
// a folder of the name too, until one is free, with or without hard links.
TEST(AtomicFileTest, CommitAsNewTakesTheFirstFreeName) {
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "with hard links" : "without hard links");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        WriteAll(dir.filePath("1.txt"), "one");
        ASSERT_TRUE(QDir(dir.path()).mkdir("2.txt"));
        FaultyFileSystem faulty;
        if (!links) faulty.FailAt(Call::kLink, 0, EPERM);
        const files::UseFileSystem use(faulty);

        AtomicFile file(dir.filePath("1.txt"));
        ASSERT_TRUE(file.Open().ok());
        ASSERT_TRUE(file.Append("three").ok());
        int tried = 1;
        const Status placed = file.CommitAsNew([&] { return dir.filePath(QString::number(++tried) + ".txt"); });
        ASSERT_TRUE(placed.ok()) << placed.message();
        EXPECT_EQ(file.path(), dir.filePath("3.txt"));
        EXPECT_EQ(ReadAll(dir.filePath("3.txt")), "three");
        EXPECT_EQ(ReadAll(dir.filePath("1.txt")), "one");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"1.txt", "2.txt", "3.txt"}));
    }
}

// Where no next name is left, the file exists already: said, and nothing left.
TEST(AtomicFileTest, CommitAsNewWithoutAFreeNameFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("taken.txt");
    WriteAll(path, "earlier");
    AtomicFile file(path);
    ASSERT_TRUE(file.Open().ok());
    ASSERT_TRUE(file.Append("later").ok());
    const Status placed = file.CommitAsNew([&] { return path; });
    EXPECT_EQ(placed.message(), std::strerror(EEXIST));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"taken.txt"});
    EXPECT_EQ(ReadAll(path), "earlier");
}

}  // namespace
}  // namespace screens
