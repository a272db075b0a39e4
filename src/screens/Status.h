#pragma once

#include <QString>

#include "status/Status.h"

namespace screens {

using status::Code;
using status::Message;
using status::Status;

// A part shown as it is: a path, a cell's name, a number, the system's words.
inline Message VerbatimPart(const QString& text) {
    return Message::Verbatim(text.toStdString());
}
// One of the program's own texts, shown in the windows' language.
inline Message TextPart(const QString& text) {
    return Message::Text(text.toStdString());
}

}  // namespace screens
