#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace cli {

// The headless program: `gridvale block ...` and `gridvale networks ...`.
// It drives the same screen objects as the windows, applying the actions
// in the order given. args excludes the program name. Returns the exit
// status: 0 on success, 1 when a file could not be written, 2 when the
// command line or a typed text was refused.
int RunCommandLine(const QStringList& args, QTextStream& out, QTextStream& err);

QString UsageText();

}  // namespace cli
