#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "screens/Status.h"

namespace files {
class WritableFile;
}

namespace screens {

// What stands at a path an output is about to go to. A device is a
// character device such as /dev/null; anything else that is neither a
// plain file nor a folder (a pipe, a socket) counts as other.
enum class OutputTarget { Missing, PlainFile, Folder, Device, Other };
OutputTarget OutputTargetAt(const QString& path);

// Writes all of bytes to an open file. A short write is followed by another
// for the rest, so that a failure carries the system's reason (a short
// write alone gives none) instead of "Unknown error".
bool WriteAllOf(QFileDevice& file, const QByteArray& bytes);

// The system's words for a failed call's error number, as a message part.
Message ReasonOf(int error);

// A file put in place whole or not at all, written in pieces: the pieces go
// to a hidden temporary file beside it, which takes the file's place on
// Commit only, keeping the permissions of a file it replaces; a symbolic
// link stays one, the file it points to replaced. A device is
// written straight; a folder or any other kind is refused, since opening a
// pipe waits for a reader. Every call goes through files::Current(), so a
// test can make any of them fail. A failure's message is the reason alone,
// for the caller to put with the file's name; after one, every later call
// fails with it and the temporary file is gone.
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    // Removes the temporary file unless committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    Status Open();
    Status Append(const QByteArray& bytes);
    // Flushes, syncs and closes the temporary file, then renames it over
    // the file.
    Status Commit();
    // Commit for a file that must not replace another: the temporary file
    // gets the file's name only where no file has it yet (a hard link, which
    // fails when the name is taken), else the name nextPath gives, and so on
    // until one is free, so two processes never take one name. path() is
    // then the name it got. On a file system without hard links a name is
    // claimed by an empty file first, which the whole file then replaces.
    // nextPath giving the name just tried ends the search with the failure
    // "File exists". A folder of a name counts as taken.
    Status CommitAsNew(const std::function<QString()>& nextPath);
    // Leaves the file as it was and removes the temporary file.
    void Cancel();

    // The file's path; after CommitAsNew, the one it got.
    const QString& path() const { return path_; }

private:
    Status Fail(int error);
    Status Close();

    QString path_;
    std::string temporary_;  // empty for a device, or once gone
    std::string target_;     // the file Commit replaces: path_ or where its link points
    std::unique_ptr<files::WritableFile> file_;
    bool failed_ = false;
    Message reason_;
};

// Puts bytes in the file at path whole or not at all, as AtomicFile does.
Status WriteWholeFile(const QString& path, const QByteArray& bytes);

// WriteWholeFile with the failure as a message: it names the file and the
// reason. Writes bytes to path through a temporary file beside it, put in place
// only when every byte was written: a failure (a full disk, a file size
// limit, a folder in the way) leaves any earlier file whole and no partial
// file behind. The message names the file and the system's reason.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace screens
