#pragma once
// The report without a display, for scripts and administrators:
//   tallyrep --export OUT.csv [--from yyyy-mm-dd] [--to yyyy-mm-dd] [TRACKER]
//   tallyrep --counts [--from yyyy-mm-dd] [--to yyyy-mm-dd] [TRACKER]
#include <QStringList>

namespace movara::tallyrep {

// Exit codes: 0 done, 1 the tracker or the target failed, 2 the command line is wrong.
enum CommandLineExit { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

// True when the arguments ask for the command-line mode (any option); a window is
// needed only without options.
bool WantsCommandLine(int argc, char** argv);

// Runs the command line (a QCoreApplication must exist); prints to stdout and stderr.
int RunCommandLine(const QStringList& arguments);

}  // namespace movara::tallyrep
