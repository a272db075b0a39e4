#include "screens/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace screens {

OutputTarget OutputTargetAt(const QString& path) {
    const QFileInfo info(path);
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
        if (written <= 0) return false;
        done += written;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

Status WriteWholeFile(const QString& path, const QByteArray& bytes) {
    switch (OutputTargetAt(path)) {
        case OutputTarget::Folder: return Status::Error(Message::Text("a folder of that name is in the way"));
        case OutputTarget::Other: return Status::Error(Message::Text("it is not a plain file"));
        case OutputTarget::Device: {
            // A device is written in place; there is no file to replace.
            QFile device(path);
            if (device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAllOf(device, bytes))
                return Status::Ok();
            return Status::Error(Verbatim(device.errorString()));
        }
        case OutputTarget::Missing:
        case OutputTarget::PlainFile: break;
    }
    // Unbuffered, so that each write reaches the system and its failure is
    // seen there and then, with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Status::Error(Verbatim(file.errorString()));
    }
    if (!WriteAllOf(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::Error(Verbatim(reason));
    }
    if (!file.commit()) {
        return Status::Error(Verbatim(file.errorString()));
    }
    return Status::Ok();
}

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const Status written = WriteWholeFile(path, bytes);
    if (written.ok()) return written;
    // Qt may give no reason at all.
    const Message reason =
        written.error() == Message() ? Message::Text("the file could not be written") : written.error();
    return Status::Error(Code::kNotSaved, {Verbatim(QDir::toNativeSeparators(path)), reason});
}

}  // namespace screens
