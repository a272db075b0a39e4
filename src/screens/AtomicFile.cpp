/*
 * Writes an output through a hidden temporary file beside its target, which takes the target's
 * name once all is written. Open picks the way by what stands at the path, Append passes the
 * pieces on, and Commit or CommitAsNew closes the file and gives it its name. An empty temporary_
 * after Open marks a device, for which closing is already the end. A failed system call goes
 * through Fail, which keeps the first reason and cleans up through Cancel, as the destructor does.
 */
#include "screens/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "files/FileSystem.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace screens {

Message ReasonOf(files::Error error) {
    return Verbatim(QString::fromStdString(files::Reason(error)));
}

namespace {

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Opens a new file of a fresh hidden name in directory: "." + stem + "." +
// six random letters or digits.
files::Error OpenFresh(const QString& directory, const QString& stem, QString& path,
                       std::unique_ptr<files::WritableFile>& file) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QDir folder(directory.isEmpty() ? QStringLiteral(".") : directory);
    // Starting as EEXIST lets the loop run at all. Success or any other error ends it, and after
    // 100 taken names the caller gets EEXIST.
    files::Error error = EEXIST;
    // A name another file took meanwhile is tried again under another.
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        QString name = QLatin1Char('.') + stem + QLatin1Char('.');
        // bounded(62) gives 0 to 61, the indexes of the 62 characters, so the closing null is not
        // drawn.
        for (int i = 0; i < 6; ++i) name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        path = directory.isEmpty() ? name : folder.filePath(name);
        error = files::Current().Open(Native(path), files::OpenMode::kCreateNew, file);
    }
    return error;
}

}  // namespace

OutputTarget OutputTargetAt(const QString& path) {
    const QFileInfo info(path);
    // QFileInfo looks through symbolic links: a link to a folder is a folder, and a link whose
    // target is gone counts as missing.
    if (!info.exists()) return OutputTarget::Missing;
    if (info.isDir()) return OutputTarget::Folder;
    if (info.isFile()) return OutputTarget::PlainFile;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode)) {
        return OutputTarget::Device;
    }
#endif
    return OutputTarget::Other;
}

bool WriteAllOf(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        // A write that takes nothing must end the loop, since done would stay as it is and the
        // loop would not finish.
        if (written <= 0) return false;
        done += written;
    }
    // Bytes may still lie in the file's buffer, so a full disk can show first at the flush.
    return file.flush() && file.error() == QFileDevice::NoError;
}

AtomicFile::AtomicFile(QString path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
    Cancel();
}

Status AtomicFile::Fail(files::Error error) {
    if (!failed_) reason_ = ReasonOf(error);
    failed_ = true;
    Cancel();
    return Status::Error(reason_);
}

Status AtomicFile::Open() {
    switch (OutputTargetAt(path_)) {
        // The refusals set the failed state by hand, not through Fail: their reason is words, not
        // an error number, and nothing is open yet to clean up.
        case OutputTarget::Folder:
            failed_ = true;
            reason_ = Message::Text("a folder of that name is in the way");
            return Status::Error(reason_);
        case OutputTarget::Other:
            failed_ = true;
            reason_ = Message::Text("it is not a plain file");
            return Status::Error(reason_);
        case OutputTarget::Device:
            // A device is written in place; there is no file to replace.
            if (const files::Error error = files::Current().Open(Native(path_), files::OpenMode::kExisting, file_))
                return Fail(error);
            return Status::Ok();
        case OutputTarget::Missing:
        case OutputTarget::PlainFile: break;
    }
    // A symbolic link stays one: the file it points to is replaced.
    const QFileInfo named(path_);
    // canonicalFilePath follows a chain of links to its end but is empty when the target does not
    // exist, so a link to nothing goes by symLinkTarget, and Commit creates the file there.
    const QFileInfo target(!named.isSymLink() ? path_
                           : named.exists()   ? named.canonicalFilePath()
                                              : named.symLinkTarget());
    QString temporary;
    // The temporary file goes in the target's folder, not the link's, because a rename cannot
    // cross file systems. temporary_ is set after success, so Fail removes no file that was not
    // created here.
    if (const files::Error error = OpenFresh(target.path(), target.fileName(), temporary, file_)) return Fail(error);
    temporary_ = Native(temporary);
    target_ = Native(target.filePath());
    return Status::Ok();
}

Status AtomicFile::Append(const QByteArray& bytes) {
    if (failed_ || !file_) return Status::Error(failed_ ? reason_ : Message::Text("the file is not open"));
    if (const files::Error error = file_->Append(std::string_view(bytes.constData(), bytes.size()))) return Fail(error);
    return Status::Ok();
}

Status AtomicFile::Close() {
    if (failed_ || !file_) return Status::Error(failed_ ? reason_ : Message::Text("the file is not open"));
    // Syncing before the rename matters: otherwise a crash could leave the final name on data that
    // never reached the disk.
    if (!temporary_.empty()) {
        if (const files::Error error = file_->Flush()) return Fail(error);
        if (const files::Error error = file_->Sync()) return Fail(error);
    }
    const files::Error closed = file_->Close();
    file_.reset();
    return closed ? Fail(closed) : Status::Ok();
}

Status AtomicFile::Commit() {
    if (Status closed = Close(); !closed.ok() || temporary_.empty()) return closed;
#ifdef Q_OS_UNIX
    // A file replaced keeps its permissions, as a file edited in place does.
    struct stat status {};
    // The mask drops the file type and keeps the mode bits: 0100644 becomes 0644. With no earlier
    // file stat fails, and the temporary file's own mode stays.
    if (::stat(target_.c_str(), &status) == 0) (void)::chmod(temporary_.c_str(), status.st_mode & 07777);
#endif
    if (const files::Error error = files::Current().Rename(temporary_, target_)) return Fail(error);
    // The old name is no longer this object's, so the destructor's Cancel must not remove it.
    temporary_.clear();
    return Status::Ok();
}

Status AtomicFile::CommitAsNew(const std::function<QString()>& nextPath) {
    if (Status closed = Close(); !closed.ok() || temporary_.empty()) return closed;
    files::FileSystem& fs = files::Current();
    for (;;) {
        files::Error error = fs.Link(temporary_, Native(path_));
        if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
            // No hard links here: the name is claimed by an empty file,
            // which no other process can then take, and replaced.
            std::unique_ptr<files::WritableFile> claim;
            error = fs.Open(Native(path_), files::OpenMode::kCreateNew, claim);
            if (error == 0) error = claim->Close();
            if (error == 0) {
                error = fs.Rename(temporary_, Native(path_));
                if (error)
                    (void)fs.Remove(Native(path_));
                else
                    temporary_.clear();
            }
        }
        if (error == 0) {
            // After a link the file has two names, and this removes the hidden one. After a rename
            // temporary_ is empty and nothing is removed.
            Cancel();
            return Status::Ok();
        }
        if (error != EEXIST) return Fail(error);
        const QString next = nextPath();
        if (next == path_) return Fail(EEXIST);
        path_ = next;
    }
}

// Closes before removing, since some systems refuse to remove an open file. A second call finds
// both members empty and does nothing.
void AtomicFile::Cancel() {
    file_.reset();
    if (!temporary_.empty()) (void)files::Current().Remove(temporary_);
    temporary_.clear();
}

Status WriteWholeFile(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (Status opened = file.Open(); !opened.ok()) return opened;
    if (Status appended = file.Append(bytes); !appended.ok()) return appended;
    return file.Commit();
}

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const Status written = WriteWholeFile(path, bytes);
    if (written.ok()) return written;
    return Status::Error(Code::kNotSaved, {Verbatim(QDir::toNativeSeparators(path)), written.error()});
}

}  // namespace screens
