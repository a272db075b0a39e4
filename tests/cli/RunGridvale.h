/*
 * Runs the command line inside the test process and hands back its exit status with the text of
 * both streams, the output also readable as JSON.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/CommandLine.h"

// The command line run in-process, as the program runs it.
struct Outcome {
    int status;
    QString out;
    QString err;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

inline Outcome Gridvale(const QStringList& args) {
    Outcome run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = cli::RunCommandLine(args, out, err);
    return run;
}
