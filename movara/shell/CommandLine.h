#pragma once
// The switches of movara. "-STARTUP" and "-FRAME" count wherever their letters stand on
// the command line, in any letter case ("-frames" sets the frame mode too); the demo's
// "--play-stretch N" is read in any letter case with one dash or two; so are "--help"
// ("-h") and "--version", as whole arguments. Arguments the program does not know are
// passed over.
#include <QStringList>
#include <optional>

namespace movara::shell {

struct CommandLine {
    bool IsStartup = false;          // started at log-on: no questions, no session, straight to the tray
    bool ShowFrame = false;          // the main window shows the animation's frame number
    std::optional<int> playStretch;  // "--play-stretch N": the exercise a content author checks
    bool printHelp = false;          // print the usage and end, before anything else
    bool printVersion = false;       // print the version and end (help wins when both are asked)
};

// The switches among the arguments (the program's name first).
CommandLine ReadCommandLine(const QStringList& arguments);

// What "--help" and "--version" print on stdout; both need no display.
QString HelpText();
QString VersionText();

}  // namespace movara::shell
