#pragma once

#include <QByteArray>
#include <QString>

#include "screens/Status.h"

namespace screens {

// Writes bytes to path through a temporary file beside it, put in place
// only when every byte was written: a failure (a full disk, a file size
// limit, a folder in the way) leaves any earlier file whole and no partial
// file behind. The message names the file and the system's reason.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace screens
