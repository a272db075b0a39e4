// The files the program itself writes when several runs share a folder or
// the system refuses a write: run as a script runs it, one process each.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <vector>

#include "QtApp.h"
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);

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

}  // namespace
