#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace cli {

// The headless program: `gridvale block|networks|sweep|compare ...`.
// It drives the same screen objects as the windows, applying the actions
// in the order given. args excludes the program name. Returns the exit
// status: 0 on success, 1 when a file or out could not be read or written, 2
// when the command line was wrong (nothing is written then), 3 when optimise
// found no design, 130 when a sweep or an optimisation was interrupted. A
// reader of out that went away ends the output there and changes no status
// (see FinishStandardOutput).
int RunCommandLine(const QStringList& args, QTextStream& out, QTextStream& err);

// `gridvale --help`: every command.
QString UsageText();
// `gridvale COMMAND --help` and `gridvale help COMMAND`: that command's
// part of the help, with an example; nothing for an unknown command.
std::optional<QString> CommandHelp(const QString& command);
// block, networks, sweep and compare.
QStringList CommandNames();
// Every option the command takes, --help among them, sorted.
QStringList CommandOptions(const QString& command);

}  // namespace cli
