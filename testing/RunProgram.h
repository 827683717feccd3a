#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace movara::testing {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program could not start, crashed or timed out
    QByteArray out;
    QByteArray err;
};

// Runs a command-line program to its end and gives back what it printed.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

}  // namespace movara::testing
