#pragma once

#include <QString>

#include "status/Status.h"

namespace screens {

using status::Code;
using status::Message;
using status::Status;

// An argument shown as it is: a path, a cell's name, a number, the system's words.
inline Message Verbatim(const QString& text) {
    return Message::Verbatim(text.toStdString());
}
// One of the program's own texts, shown in the windows' language.
inline Message ProgramText(const QString& text) {
    return Message::Text(text.toStdString());
}

}  // namespace screens
