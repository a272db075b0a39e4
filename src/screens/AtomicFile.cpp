#include "screens/AtomicFile.h"

#include <QDir>
#include <QSaveFile>

namespace screens {

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a short write shows at the write; a buffered save file
    // can commit a file cut short.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; ok && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) ok = false;
        done += written;
    }
    if (ok && file.commit()) return Status::Ok();
    QString reason = file.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = QStringLiteral("the file could not be written");
    file.cancelWriting();
    return Status::Error(
        QStringLiteral("%1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace screens
