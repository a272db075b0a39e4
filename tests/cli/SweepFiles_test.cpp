// The sweep's files as scripts and schedulers use them: columns, zstd,
// shards put together with cat, and failures that leave nothing behind.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "CsvFields.h"
#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"

namespace {

const QStringList kRanges = {"--vary",     "W3=1:4:1", "--vary",     "W5=4:7:0.5", "--vary",
                             "N2=30:90:5", "--vary",   "Z19=4:10:2", "--vary",     "O1=0:2e9:1e9"};
// 4 x 7 x 13 x 4 x 3 variants, a third of them with O1 refused.
const QStringList kSweep = QStringList{"sweep", "--edit", "W2=60", "--norm", "fsi=0.7:"} + kRanges;

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// The program itself, as a script starts it; as root it runs as nobody,
// for whom a folder's permissions hold.
ProgramRun Program(const QString& program, const QStringList& args, const QStringList& environment = {}) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : environment) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process.setProcessEnvironment(env);
    if (geteuid() == 0)
        process.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        });
    process.start();
    ProgramRun run;
    if (!process.waitForFinished(300000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A folder that nobody (and the program running as nobody) can enter.
void OpenToAll(const QTemporaryDir& dir) {
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
}

// zstd's own command, the strictest reader to hand: -t checks every frame
// and its checksum, -d gives the text; any complaint fails the test.
QByteArray Unzstd(const QString& path) {
    const QString zstd = QStandardPaths::findExecutable("zstd");
    if (zstd.isEmpty()) {
        ADD_FAILURE() << "zstd is missing (scripts/install-deps installs it)";
        return {};
    }
    QProcess test;
    test.start(zstd, {"-q", "-t", path});
    EXPECT_TRUE(test.waitForFinished(60000));
    EXPECT_EQ(test.exitCode(), 0) << path.toStdString() << ": " << test.readAllStandardError().toStdString();
    QProcess decompress;
    decompress.start(zstd, {"-q", "-d", "-c", path});
    EXPECT_TRUE(decompress.waitForFinished(60000));
    EXPECT_EQ(decompress.exitCode(), 0) << decompress.readAllStandardError().toStdString();
    EXPECT_TRUE(decompress.readAllStandardError().isEmpty());
    return decompress.readAllStandardOutput();
}

QStringList Lines(const QByteArray& text) {
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty()) << "the output ends inside a row";
    lines.removeLast();
    return lines;
}

TEST(SweepFiles, ColumnsKeepExactlyTheNamedOnesInTheirOrder) {
    const Outcome all = Gridvale(kSweep + QStringList{"--out", "-"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    const QStringList names = {"norm:fsi", "fsi", "W5", "refused", "dichtheid", "Z19"};
    const Outcome kept = Gridvale(kSweep + QStringList{"--columns", names.join(','), "--out", "-"});
    ASSERT_EQ(kept.status, 0) << kept.err.toStdString();
    const QStringList allLines = Lines(all.out.toUtf8()), keptLines = Lines(kept.out.toUtf8());
    ASSERT_EQ(keptLines.size(), allLines.size());
    std::vector<std::string> header = CsvFields(allLines[0].toStdString());
    for (qsizetype i = 0; i < keptLines.size(); ++i) {
        const std::vector<std::string> full = CsvFields(allLines[i].toStdString());
        const std::vector<std::string> row = CsvFields(keptLines[i].toStdString());
        ASSERT_EQ(row.size(), static_cast<size_t>(names.size())) << keptLines[i].toStdString();
        for (qsizetype c = 0; c < names.size(); ++c) {
            const auto at = std::find(header.begin(), header.end(), names[c].toStdString()) - header.begin();
            ASSERT_LT(static_cast<size_t>(at), header.size()) << names[c].toStdString();
            EXPECT_EQ(row[c], full[at]) << names[c].toStdString() << " in row " << i;
        }
    }
}

TEST(SweepFiles, ColumnsRefuseAnUnknownRepeatedOrEmptyName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    struct Case {
        QString columns;
        QString said;  // what the message must hold
    };
    const Case cases[] = {
        {"fsi,frobnicate,W5", "there is no column frobnicate"},
        {"norm:gsi", "there is no column norm:gsi"},  // no such norm given
        {"W2", "there is no column W2"},              // not varied
        {"FSI", "there is no column FSI"},
        {"fsi,W5,fsi", "fsi is named twice"},
        {"fsi,,W5", "a column name is empty"},
        {"", "a column name is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns.toStdString());
        const Outcome run = Gridvale(kSweep + QStringList{"--columns", c.columns, "--out", path});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith("gridvale: --columns")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    // The message lists the columns there are.
    EXPECT_TRUE(Gridvale(kSweep + QStringList{"--columns", "x", "--out", path}).err.contains("W3,W5,N2,Z19,O1,VA,"));
}

TEST(SweepFiles, ZstdFileIsTheCsvCompressed) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("variants.csv"), packed = dir.filePath("variants.csv.zst");
    for (const char* threads : {"1", "3"}) {
        ASSERT_EQ(Gridvale(kSweep + QStringList{"--threads", threads, "--out", plain}).status, 0);
        const Outcome run = Gridvale(kSweep + QStringList{"--threads", threads, "--out", packed});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QByteArray csv = ReadAll(plain);
        ASSERT_GT(csv.size(), 100000);
        EXPECT_LT(ReadAll(packed).size(), csv.size() / 2);
        EXPECT_EQ(Unzstd(packed), csv);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"variants.csv", "variants.csv.zst"}));
    }
    // An empty shard's file is still one zstd reads: one empty frame.
    const QString empty = dir.filePath("empty.csv.zst");
    ASSERT_EQ(Gridvale({"sweep", "--vary", "W5=4:5:1", "--shard", "3/3", "--out", empty}).status, 0);
    EXPECT_GT(ReadAll(empty).size(), 0);
    EXPECT_EQ(Unzstd(empty), QByteArray());
}

// Four shards through the recipe in docs/examples, with GNU parallel: the
// shards' files concatenated are the one run's, plain and compressed.
TEST(SweepFiles, ParallelRecipeGivesTheWholeByteForByte) {
    if (QStandardPaths::findExecutable("parallel").isEmpty())
        GTEST_SKIP() << "GNU parallel is missing (scripts/install-deps installs it)";
    QTemporaryDir dir;
    OpenToAll(dir);
    const QString script = QStringLiteral(GRIDVALE_SOURCE_DIR "/docs/examples/sweep-parallel.sh");
    const QStringList sweep = kRanges + QStringList{"--threads", "2"};
    const QString whole = dir.filePath("whole.csv");
    ASSERT_EQ(Gridvale(QStringList{"sweep"} + sweep + QStringList{"--out", whole}).status, 0);
    for (const QString& name : {QStringLiteral("variants.csv"), QStringLiteral("variants.csv.zst")}) {
        SCOPED_TRACE(name.toStdString());
        const QString out = dir.filePath(name);
        const ProgramRun run =
            Program("/bin/sh", QStringList{script, "4", out} + sweep,
                    QStringList{"GRIDVALE=" GRIDVALE_PROGRAM, "PARALLEL_JOBS=4", "HOME=" + dir.path()});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QByteArray joined = name.endsWith(".zst") ? Unzstd(out) : ReadAll(out);
        EXPECT_EQ(joined, ReadAll(whole));
        for (int k = 1; k <= 4; ++k) {
            const QString shard = QStringLiteral("%1.shards/%2.%3").arg(out).arg(k).arg(name);
            ASSERT_TRUE(QFile::exists(shard)) << shard.toStdString();
            if (name.endsWith(".zst")) Unzstd(shard);
        }
    }
}

// A folder in the way, a folder that cannot be written to, a disk that
// fills: the message names the file and the reason, and nothing is left.
TEST(SweepFiles, FailingOutputNamesTheFileAndLeavesNothing) {
    for (const QString& name : {QStringLiteral("variants.csv"), QStringLiteral("variants.csv.zst")}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        OpenToAll(dir);
        const QStringList args = kSweep + QStringList{"--out"};

        const QString folder = dir.filePath("in-the-way/" + name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const Outcome inTheWay = Gridvale(args + QStringList{folder});
        EXPECT_EQ(inTheWay.status, 1);
        EXPECT_TRUE(inTheWay.err.contains(folder + " could not be written: a folder of that name is in the way"))
            << inTheWay.err.toStdString();
        EXPECT_EQ(QDir(dir.filePath("in-the-way")).entryList(QDir::Files | QDir::Hidden), QStringList());

        const QString locked = dir.filePath("locked");
        ASSERT_TRUE(QDir().mkpath(locked));
        ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0555), 0);
        const QString inLocked = locked + '/' + name;
        const ProgramRun readOnly = Program(GRIDVALE_PROGRAM, args + QStringList{inLocked});
        EXPECT_EQ(readOnly.status, 1) << readOnly.err.toStdString();
        EXPECT_TRUE(readOnly.err.contains(inLocked + " could not be written: ")) << readOnly.err.toStdString();
        EXPECT_TRUE(readOnly.err.contains("ermission denied")) << readOnly.err.toStdString();
        EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        // A file from an earlier run stays as it was.
        const QString path = dir.filePath(name);
        WriteAll(path, "old\n");
        {
            FileSizeLimit limit(8192);
            const Outcome full = Gridvale(args + QStringList{path});
            EXPECT_EQ(full.status, 1);
            EXPECT_TRUE(full.err.contains(path + " could not be written: ")) << full.err.toStdString();
        }
        EXPECT_EQ(ReadAll(path), "old\n");
        // Run again, it replaces the file whole.
        ASSERT_EQ(Gridvale(args + QStringList{path}).status, 0);
        EXPECT_NE(ReadAll(path), "old\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

// Ctrl+C during a compressed sweep: the file is whole frames of whole rows,
// the start of the full table.
TEST(SweepFiles, InterruptedZstdSweepKeepsACompletePrefix) {
    QTemporaryDir dir;
    OpenToAll(dir);
    const QString path = dir.filePath("variants.csv.zst");
    const QStringList ranges = {"--vary", "W5=4:8:0.001", "--vary", "W2=40:2039:1"};
    QProcess sweep;
    sweep.setProgram(QStringLiteral(GRIDVALE_PROGRAM));
    sweep.setArguments(QStringList{"sweep"} + ranges + QStringList{"--threads", "1", "--yes", "--out", path});
    sweep.start();
    ASSERT_TRUE(sweep.waitForStarted());
    // Until rows are being written, past the header, to the file the
    // program holds open (it may have no name until it is complete).
    const QString fds = QStringLiteral("/proc/%1/fd").arg(sweep.processId());
    bool writing = false;
    for (int i = 0; i < 1200 && !writing && sweep.state() == QProcess::Running; ++i) {
        QThread::msleep(10);
        for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::Files | QDir::System))
            writing = writing || (fd.symLinkTarget().startsWith(dir.path()) && fd.size() > 100000);
    }
    ASSERT_TRUE(writing);
    ASSERT_EQ(kill(static_cast<pid_t>(sweep.processId()), SIGINT), 0);
    ASSERT_TRUE(sweep.waitForFinished(60000));
    EXPECT_EQ(sweep.exitCode(), 130) << sweep.readAllStandardError().toStdString();
    const QByteArray prefix = Unzstd(path);
    const qsizetype rows = Lines(prefix).size() - 1;
    ASSERT_GT(rows, 0);
    ASSERT_LT(rows, 4001 * 2000);
    // The same rows from a sweep that stops at the W5 the prefix reached.
    const int w5Values = static_cast<int>(rows / 2000) + 1;
    const Outcome start =
        Gridvale({"sweep", "--vary", QStringLiteral("W5=4:%1:0.001").arg(4 + 0.001 * (w5Values - 1), 0, 'f', 3),
                  "--vary", "W2=40:2039:1", "--out", "-"});
    ASSERT_EQ(start.status, 0) << start.err.toStdString();
    EXPECT_TRUE(start.out.toUtf8().startsWith(prefix));
}

}  // namespace
