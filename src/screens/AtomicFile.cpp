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

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason) {
    switch (OutputTargetAt(path)) {
        case OutputTarget::Folder: reason = QStringLiteral("a folder of that name is in the way"); return false;
        case OutputTarget::Other: reason = QStringLiteral("it is not a plain file"); return false;
        case OutputTarget::Device: {
            // A device is written in place; there is no file to replace.
            QFile device(path);
            if (device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAllOf(device, bytes)) return true;
            reason = device.errorString();
            return false;
        }
        case OutputTarget::Missing:
        case OutputTarget::PlainFile: break;
    }
    // Unbuffered, so that each write reaches the system and its failure is
    // seen there and then, with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (!WriteAllOf(file, bytes)) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QString reason;
    if (WriteWholeFile(path, bytes, reason)) return Status::Ok();
    if (reason.isEmpty()) reason = QStringLiteral("the file could not be written");
    return Status::Error(
        QStringLiteral("%1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace screens
