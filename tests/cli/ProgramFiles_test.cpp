// The files the program itself writes when several runs share a folder or
// the system refuses a write: run as a script runs it, one process each.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "FaultyFileSystem.h"
#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"

namespace {

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// Starts the program in folder; limit, when not 0, caps the size of the
// files it may write, with SIGXFSZ as the system leaves it.
std::unique_ptr<QProcess> Start(const QString& folder, const QStringList& args, rlim_t limit = 0) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(GRIDVALE_PROGRAM));
    process->setArguments(args);
    process->setWorkingDirectory(folder);
    process->setChildProcessModifier([limit] {
        signal(SIGXFSZ, SIG_DFL);
        if (limit == 0) return;
        rlimit cap{};
        getrlimit(RLIMIT_FSIZE, &cap);
        cap.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(99);
    });
    process->start();
    return process;
}

ProgramRun Finish(QProcess& process) {
    ProgramRun run;
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "the program did not end";
        process.kill();
        process.waitForFinished();
        return run;
    }
    // Killed by a signal counts as no status at all.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ProgramRun RunProgram(const QString& folder, const QStringList& args, rlim_t limit = 0) {
    return Finish(*Start(folder, args, limit));
}

// The report's blocks of 49 lines, each line without its CR LF; a report
// that is not whole blocks fails the test.
std::vector<QByteArrayList> Blocks(const QByteArray& report) {
    EXPECT_TRUE(report.endsWith("\r\n"));
    QByteArrayList lines = report.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    EXPECT_EQ(lines.size() % 49, 0) << lines.size() << " lines";
    std::vector<QByteArrayList> blocks;
    for (qsizetype i = 0; i + 49 <= lines.size(); i += 49) blocks.push_back(lines.mid(i, 49));
    for (const QByteArrayList& block : blocks) {
        EXPECT_TRUE(QRegularExpression("^[0-9]{2,}island$").match(QString::fromLatin1(block[0])).hasMatch())
            << block[0].toStdString();
        EXPECT_EQ(block[15], "SPECIFICATIONS");
        EXPECT_EQ(block[47], "");
        EXPECT_EQ(block[48], "");
    }
    return blocks;
}

constexpr QDir::Filters kEveryFile = QDir::Files | QDir::Hidden | QDir::System;

// Eight runs of several saves each in one folder at once, each of its own
// design: every save gets a bitmap of its own, numbered 01 to 09 and on
// without a gap, and every report block names the bitmap of its own design.
TEST(ProgramFiles, SavesOfSeveralRunsAtOnceEachGetTheirOwnBitmap) {
    constexpr int kRuns = 8;
    constexpr int kSaves = 5;
    // Each run's design saved alone: its bitmap and its report block.
    std::vector<QByteArray> pictures;
    std::vector<QByteArrayList> reports;
    for (int i = 0; i < kRuns; ++i) {
        QTemporaryDir alone;
        ASSERT_TRUE(alone.isValid());
        const ProgramRun run =
            RunProgram(alone.path(), {"block", "--edit", QStringLiteral("W5=%1").arg(4 + 0.5 * i), "--save"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        pictures.push_back(ReadAll(alone.filePath("01island.BMP")));
        const std::vector<QByteArrayList> blocks = Blocks(ReadAll(alone.filePath("Allotments.xls")));
        ASSERT_EQ(blocks.size(), 1u);
        reports.push_back(blocks[0].mid(1));
    }
    ASSERT_EQ(std::set<QByteArray>(pictures.begin(), pictures.end()).size(), size_t{kRuns});

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < kRuns; ++i) {
        QStringList args{"block", "--edit", QStringLiteral("W5=%1").arg(4 + 0.5 * i)};
        for (int s = 0; s < kSaves; ++s) args << "--save";
        processes.push_back(Start(dir.path(), args));
    }
    // The numbers each run announced, in its order.
    std::map<QString, int> announcedBy;
    static const QRegularExpression announced("^([0-9]+)island\\.BMP and cumulative Allotments\\.xls saved",
                                              QRegularExpression::MultilineOption);
    for (int i = 0; i < kRuns; ++i) {
        const ProgramRun run = Finish(*processes[i]);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        int previous = 0;
        int count = 0;
        for (auto match = announced.globalMatch(run.out); match.hasNext(); ++count) {
            const QString number = match.next().captured(1);
            EXPECT_GT(number.toInt(), previous) << "run " << i << " announced " << number.toStdString();
            previous = number.toInt();
            EXPECT_TRUE(announcedBy.emplace(number, i).second) << number.toStdString() << " announced twice";
        }
        EXPECT_EQ(count, kSaves) << run.out.toStdString();
    }

    QStringList expected;
    for (int n = 1; n <= kRuns * kSaves; ++n) expected << QStringLiteral("%1island.BMP").arg(n, 2, 10, QChar('0'));
    expected << "Allotments.xls";
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(kEveryFile, QDir::Name), expected);

    const std::vector<QByteArrayList> blocks = Blocks(ReadAll(dir.filePath("Allotments.xls")));
    EXPECT_EQ(blocks.size(), size_t{kRuns * kSaves});
    std::set<QByteArray> named;
    for (const QByteArrayList& block : blocks) {
        const QByteArray bitmap = block[0] + ".BMP";
        EXPECT_TRUE(named.insert(bitmap).second) << bitmap.toStdString() << " named twice";
        // The block, the bitmap and the message all belong to one run.
        const auto run = announcedBy.find(QString::fromLatin1(block[0].chopped(6)));
        ASSERT_NE(run, announcedBy.end()) << bitmap.toStdString() << " announced by no run";
        EXPECT_EQ(block.mid(1), reports[run->second]) << bitmap.toStdString();
        EXPECT_EQ(ReadAll(dir.filePath(QString::fromLatin1(bitmap))), pictures[run->second]) << bitmap.toStdString();
    }
}

// A command that writes one kind of file the program writes, run twice in
// a folder: the first run leaves the earlier files, the second fails.
struct FileCase {
    QStringList args;
    const char* named;  // the file the second run's failure names
    const char* sized;  // the earlier file whose size sets a file size limit
    bool appends = false;
};

// Every kind of file the program writes but the GIS layers: the drawings and
// charts in each format, the shapes, a design, the massing, both screens'
// saves, the report alone and after a save, the sweep's and the optimiser's
// tables.
std::vector<FileCase> FileCases() {
    const QStringList sweep{"sweep", "--vary", "W5=4:8:0.01", "--out"};
    return {
        {{"block", "--plan", "p.bmp"}, "p.bmp", "p.bmp"},
        {{"block", "--plan", "p.png"}, "p.png", "p.png"},
        {{"block", "--plan", "p.svg"}, "p.svg", "p.svg"},
        {{"block", "--plan", "p.pdf"}, "p.pdf", "p.pdf"},
        {{"block", "--plan", "p.dxf"}, "p.dxf", "p.dxf"},
        {{"block", "--chart", "c.dxf"}, "c.dxf", "c.dxf"},
        {{"networks", "--plan", "n.pdf"}, "n.pdf", "n.pdf"},
        {{"networks", "--plan", "n.dxf"}, "n.dxf", "n.dxf"},
        {{"block", "--shapes", "s.json"}, "s.json", "s.json"},
        {{"block", "--save-design", "d.gridvale"}, "d.gridvale", "d.gridvale"},
        {{"block", "--plan", "m.glb"}, "m.glb", "m.glb"},
        {{"block", "--plan", "m.city.json"}, "m.city.json", "m.city.json"},
        {{"block", "--save"}, "02island.BMP", "01island.BMP"},
        {{"networks", "--save"}, "02Gridvale.BMP", "01Gridvale.BMP"},
        {{"block", "--report", "r.xls"}, "r.xls", "r.xls", true},
        {{"block", "--edit", "W5=6", "--save"}, "Allotments.xls", "Allotments.xls", true},
        {sweep + QStringList{"v.csv"}, "v.csv", "v.csv"},
        {sweep + QStringList{"v.csv.zst"}, "v.csv.zst", "v.csv.zst"},
        {{"optimise", "--vary", "W5=4:8:0.5", "--maximise", "totalHouses", "--budget", "20", "--out", "o.csv"},
         "o.csv",
         "o.csv"},
    };
}

// The program under a file size limit (ulimit -f) that cuts each kind of
// file short: the write fails as on a full disk, the program says which file
// and why and exits 1, and the folder holds what it held, byte for byte,
// with no temporary file left. Each case runs once without the limit for
// the earlier files; the limit is half the size of the file it writes, or
// for a report half a report past the earlier one, so the write begins and
// fails part way.
TEST(ProgramFiles, FileSizeLimitFailsEachKindOfFileAsAFullDiskDoes) {
    for (const FileCase& c : FileCases()) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ProgramRun first = RunProgram(dir.path(), c.args);
        ASSERT_EQ(first.status, 0) << first.err.toStdString();
        const QDir folder(dir.path());
        const std::map<QString, QByteArray> before = FolderContents(folder.path());
        const qint64 size = QFileInfo(folder.filePath(c.sized)).size();
        ASSERT_GT(size, 100);
        const rlim_t limit = static_cast<rlim_t>(c.appends ? size + size / 2 : size / 2);

        const ProgramRun limited = RunProgram(dir.path(), c.args, limit);
        EXPECT_EQ(limited.status, 1) << limited.err.toStdString();
        EXPECT_TRUE(limited.err.contains(c.named)) << limited.err.toStdString();
        EXPECT_TRUE(limited.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << limited.err.toStdString();
        const std::map<QString, QByteArray> after = FolderContents(folder.path());
        EXPECT_TRUE(after == before) << "the folder holds " << folder.entryList(kEveryFile).join(' ').toStdString();
    }
}

// Every kind of file through every call its writer makes of the file
// system, failing in turn (the first, second, middle and last call of each
// kind): the command exits 1 naming the file and the system's reason, and
// the folder holds what it held, byte for byte, with no temporary file
// left. A save whose report fails after its bitmap took its name keeps that
// bitmap, whole, and says so.
TEST(ProgramFiles, EveryKindOfFileSurvivesEachFailingCall) {
    const QString home = QDir::currentPath();
    for (const FileCase& c : FileCases()) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QTemporaryDir first;
        ASSERT_TRUE(first.isValid());
        ASSERT_TRUE(QDir::setCurrent(first.path()));
        ASSERT_EQ(Gridvale(c.args).status, 0);
        const std::map<QString, QByteArray> before = FolderContents(first.path());
        // The calls a second run makes, and what it writes.
        FaultyFileSystem counting;
        {
            const files::UseFileSystem use(counting);
            const Outcome run = Gridvale(c.args);
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
        }
        const std::map<QString, QByteArray> written = FolderContents(first.path());

        for (const FaultyFileSystem::Fault& fault : FaultyFileSystem::kFaults) {
            const int calls = counting.Count(fault.call);
            for (const int nth : std::set<int>{1, 2, (calls + 1) / 2, calls}) {
                if (nth < 1 || nth > calls) continue;
                SCOPED_TRACE(std::string(FaultyFileSystem::kNames[static_cast<int>(fault.call)]) + " " +
                             std::to_string(nth) + " of " + std::to_string(calls));
                QTemporaryDir dir;
                ASSERT_TRUE(dir.isValid());
                for (const auto& [name, bytes] : before) WriteAll(QDir(dir.path()).filePath(name), bytes);
                ASSERT_TRUE(QDir::setCurrent(dir.path()));
                FaultyFileSystem faulty;
                faulty.FailAt(fault.call, nth, fault.error);
                Outcome run;
                {
                    const files::UseFileSystem use(faulty);
                    run = Gridvale(c.args);
                }
                EXPECT_TRUE(faulty.Failed());
                EXPECT_EQ(run.status, 1) << run.err.toStdString();
                EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
                EXPECT_TRUE(run.err.contains(QString::fromLocal8Bit(std::strerror(fault.error))))
                    << run.err.toStdString();
                std::map<QString, QByteArray> after = FolderContents(dir.path());
                if (after != before && after.size() == before.size() + 1) {
                    // Only a bitmap the second run wrote whole, and said so.
                    for (const auto& [name, bytes] : written) {
                        if (before.count(name) || !name.endsWith(".BMP") || after[name] != bytes) continue;
                        EXPECT_TRUE(run.err.contains(name + " saved")) << run.err.toStdString();
                        after.erase(name);
                    }
                }
                EXPECT_TRUE(after == before)
                    << "the folder holds " << QDir(dir.path()).entryList(kEveryFile).join(' ').toStdString();
            }
        }
    }
    QDir::setCurrent(home);
}

}  // namespace
