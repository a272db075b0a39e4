#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include "screens/Status.h"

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

// Puts bytes in the file at path whole or not at all: written to a
// temporary file beside it that replaces the file only when complete. A
// device is written straight; a folder or any other kind is refused, since
// opening a pipe waits for a reader. A failure's message is the reason
// alone, for the caller to put with the file's name.
Status WriteWholeFile(const QString& path, const QByteArray& bytes);

// WriteWholeFile with the failure as a message: it names the file and the
// reason. Writes bytes to path through a temporary file beside it, put in place
// only when every byte was written: a failure (a full disk, a file size
// limit, a folder in the way) leaves any earlier file whole and no partial
// file behind. The message names the file and the system's reason.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace screens
