// Standard output as a script meets it: a full disk, a closed descriptor and
// a reader that stops early. The program itself runs, since only it holds
// the real descriptor.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "RunGridvale.h"

namespace {

struct Ended {
    int status = -1;
    QString err;
};

class StandardOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ASSERT_EQ(Gridvale({"block", "--save-design", "a.gridvale"}).status, 0);
        ASSERT_EQ(Gridvale({"block", "--edit", "W3=3", "--save-design", "b.gridvale"}).status, 0);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // Runs gridvale with standard output sent to file, or through a shell
    // line that does something else with it ($0 is the program).
    static Ended Start(const QStringList& args, const QString& file, const QString& shell = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C");
        process.setProcessEnvironment(environment);
        if (shell.isEmpty()) {
            process.setProgram(QStringLiteral(GRIDVALE_PROGRAM));
            process.setArguments(args);
            process.setStandardOutputFile(file);
        } else {
            process.setProgram("/bin/bash");
            process.setArguments(QStringList{"-c", shell, QStringLiteral(GRIDVALE_PROGRAM)} + args);
        }
        process.start();
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir;
    QString previous;
};

// Every command that writes to standard output, and --help.
const QStringList kWriters[] = {
    {"block", "--json"},
    {"block"},
    {"block", "--report", "-"},
    {"block", "--shapes", "-"},
    {"networks"},
    {"networks", "--json"},
    {"networks", "--shapes", "-"},
    {"compare", "a.gridvale", "b.gridvale"},
    {"compare", "a.gridvale", "b.gridvale", "--csv"},
    {"compare", "a.gridvale", "b.gridvale", "--json"},
    {"optimise", "--vary", "W5=4:8:1", "--maximise", "fsi"},
    {"optimise", "--vary", "W5=4:8:1", "--maximise", "fsi", "--json"},
    {"optimise", "--vary", "W5=4:8:1", "--maximise", "fsi", "--out", "-"},
    {"sweep", "--vary", "W5=4:8:1", "--out", "-"},
    {"--help"},
    {"--version"},
};

TEST_F(StandardOutput, AFullDiskIsAFailure) {
    const QString says = QStringLiteral("gridvale: standard output could not be written: ") + std::strerror(ENOSPC);
    for (const QStringList& args : kWriters) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Ended run = Start(args, "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(says + '\n')) << run.err.toStdString();
        // The rows never reached standard output, and are not counted.
        EXPECT_FALSE(run.err.contains("rows written")) << run.err.toStdString();
    }
}

TEST_F(StandardOutput, AClosedOneIsAFailure) {
    for (const QStringList& args : kWriters) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Ended run = Start(args, {}, R"("$0" "$@" >&-)");
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains("gridvale: standard output could not be written: it is closed\n"))
            << run.err.toStdString();
    }
    // A command that writes nothing there does not fail for it.
    EXPECT_EQ(Start({"sweep", "--vary", "W5=4:8:1", "--out", "v.csv"}, {}, R"("$0" "$@" >&-)").status, 0);
    // No file opened while it is closed takes its place and the text meant for it.
    const Ended run =
        Start({"block", "--edit", "W3=4", "--save-design", "c.gridvale", "--shapes", "shapes.json", "--json"}, {},
              R"("$0" "$@" >&-)");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Gridvale({"block", "--open", "c.gridvale", "--json"}).json(),
              Gridvale({"block", "--edit", "W3=4", "--json"}).json());
    QFile shapes("shapes.json");
    ASSERT_TRUE(shapes.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(shapes.readAll()), Gridvale({"block", "--edit", "W3=4", "--shapes", "-"}).out);
}

// A reader that stops early ends the output: no message, no signal, and the
// status the command has otherwise. The outputs are far larger than a pipe
// holds, so the program is still writing when the reader goes.
TEST_F(StandardOutput, AReaderThatStopsEarlyEndsTheOutput) {
    const QString head = R"("$0" "$@" | head -c 100 >/dev/null; exit ${PIPESTATUS[0]})";
    const Ended shapes = Start({"block", "--edit", "W2=1000", "--shapes", "-"}, {}, head);
    EXPECT_EQ(shapes.status, 0);
    EXPECT_EQ(shapes.err, "");
    const Ended sweep = Start({"sweep", "--vary", "W5=4:8:0.001", "--vary", "W3=1:6:1", "--out", "-"}, {}, head);
    EXPECT_EQ(sweep.status, 0);
    // It stopped there, and counts only the rows standard output took.
    const QRegularExpressionMatch said =
        QRegularExpression(
            "^gridvale: ([0-9]+) of 24006 variants evaluated, ([0-9]+) rows written, 0 refused; "
            "standard output was closed by its reader\n$")
            .match(sweep.err);
    ASSERT_TRUE(said.hasMatch()) << sweep.err.toStdString();
    EXPECT_LT(said.captured(1).toInt(), 24006);
    EXPECT_EQ(said.captured(1), said.captured(2));
    // A refusal keeps its own status.
    EXPECT_EQ(Start({"block", "--edit", "W99=1", "--json"}, {}, head).status, 2);
}

}  // namespace
