/*
 * Carries a command's text to descriptor 1 and keeps the first errno, which the functions at the
 * end turn into a message and an exit status. Text reaches writeData through a QTextStream; those
 * functions get back to the device by a dynamic_cast and fall back on the stream's own status when
 * it has another device. FinishStandardOutput has to come last, because once the descriptor is
 * closed writeData refuses more text.
 */
#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileDevice>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "cli/CommandLineParts.h"
#include "screens/Status.h"

namespace cli {

namespace {

// Puts /dev/null on descriptor 1, so that it stays taken.
void HoldOnNull() {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // With 1 the lowest free number, open returns 1 itself; closing it here would free the number
    // again.
    if (null < 0 || null == STDOUT_FILENO) return;
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
}

}  // namespace

StandardOutput::StandardOutput() {
    previousPipeHandler_ = std::signal(SIGPIPE, SIG_IGN);
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        closedAtStart_ = true;
        HoldOnNull();
    }
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

StandardOutput::~StandardOutput() {
    std::signal(SIGPIPE, previousPipeHandler_);
}

qint64 StandardOutput::writeData(const char* data, qint64 size) {
    if (error_ != 0 || closed_) return -1;
    // Only a command that writes there fails for its being closed.
    if (closedAtStart_) {
        error_ = EBADF;
        return -1;
    }
    qint64 done = 0;
    // write may take part of the data: if it takes 4 of 10 bytes, done is 4 and the next call
    // offers the other 6.
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO is recorded to keep error_ from staying
            // 0 after a failure.
            error_ = n < 0 ? errno : EIO;
            return -1;
        }
        done += n;
    }
    return done;
}

bool StandardOutput::CloseDescriptor() {
    if (closed_) return true;
    closed_ = true;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // A close interrupted by a signal has still closed the descriptor.
    const bool closed = ::close(STDOUT_FILENO) == 0 || errno == EINTR;
    if (!closed && error_ == 0) error_ = errno;
    if (null >= 0 && null != STDOUT_FILENO) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    return closed;
}

bool ReaderWentAway(const QTextStream& out) {
    const auto* device = dynamic_cast<const StandardOutput*>(out.device());
    return device && device->error() == EPIPE;
}

QString StandardOutputProblem(const QTextStream& out) {
    if (const auto* device = dynamic_cast<const StandardOutput*>(out.device()); device && device->error() != 0) {
        if (device->error() == EBADF) return QStringLiteral("it is closed");
        return QString::fromLocal8Bit(std::strerror(device->error()));
    }
    if (out.status() != QTextStream::WriteFailed) return {};
    if (out.device() && !out.device()->errorString().isEmpty()) return out.device()->errorString();
    return QStringLiteral("the write failed");
}

int FinishStandardOutput(QTextStream& out, QTextStream& err, int status) {
    out.flush();
    // Flushed before this, since a closed device refuses the rest; an error the close reports is
    // in error_ for the checks below.
    if (auto* device = dynamic_cast<StandardOutput*>(out.device())) device->CloseDescriptor();
    if (ReaderWentAway(out)) return status;
    if (StandardOutputProblem(out).isEmpty()) return status;
    const int failed = FailStandardOutput(out, err);
    // A command that had already failed keeps its own status.
    return status == 0 ? failed : status;
}

int FailStandardOutput(const QTextStream& out, QTextStream& err) {
    return Fail(err, status::Status::Error(status::Code::kStandardOutputNotWritten,
                                           {screens::Verbatim(StandardOutputProblem(out))}));
}

}  // namespace cli
