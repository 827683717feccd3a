#pragma once
// The reminder's start-up: one running copy, the language, the exercises and the settings,
// the main window, then either a session at once (started by hand) or the tray and the
// first countdown (started at log-on with "-STARTUP").

namespace movara::shell {

struct CommandLine;

// Runs the reminder until it quits; the program's exit status.
int Main(int argc, char** argv, const CommandLine& commandLine);

}  // namespace movara::shell
