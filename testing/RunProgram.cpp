/*
 * Starts a program, waits up to timeoutMs for it to end, and returns its exit code together with
 * its standard output and standard error.
 */
#include "testing/RunProgram.h"

#include <QProcess>

namespace movara::testing {

ProgramRun RunProgram(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    // A crash, a timeout or a failed start all give -1.
    const bool normal = finished && process.exitStatus() == QProcess::NormalExit;
    return {normal ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace movara::testing
