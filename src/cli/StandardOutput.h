#pragma once

#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace cli {

// The process's standard output (file descriptor 1) as a device that keeps
// the system's reason of a failed write, so the command line can name it.
// While it lives, SIGPIPE is ignored: a reader that goes away (`| head -1`)
// fails the write with EPIPE instead of killing the program. A standard
// output that was closed before the program started is held on /dev/null, so
// that no file opened later takes its number, and every write to it fails.
class StandardOutput : public QIODevice {
public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    bool isSequential() const override { return true; }
    // errno of the first write or close that failed; 0 while none has.
    int error() const { return error_; }
    // Closes the descriptor, where a file system may report a write it
    // delayed, and holds it on /dev/null; false when that close failed.
    bool CloseDescriptor();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Writes all of data, or fails with the reason kept; after a failure
    // nothing more is written.
    qint64 writeData(const char* data, qint64 size) override;

private:
    int error_ = 0;
    bool closedAtStart_ = false;
    bool closed_ = false;
    void (*previousPipeHandler_)(int) = nullptr;
};

// Whether out's reader has gone away: the pipe is broken. That ends the
// output; it is no failure of the command.
bool ReaderWentAway(const QTextStream& out);
// Why writing to out failed, in words for the message; empty while it has
// not.
QString StandardOutputProblem(const QTextStream& out);
// Ends a command's output: flushes out and, when it is the process's
// standard output, closes it. Returns status, or 1 after saying "standard
// output could not be written: REASON" on err when a write failed. A broken
// pipe says nothing and keeps status.
int FinishStandardOutput(QTextStream& out, QTextStream& err, int status);
// Says "standard output could not be written: REASON" on err; returns the
// exit status 1.
int FailStandardOutput(const QTextStream& out, QTextStream& err);

}  // namespace cli
