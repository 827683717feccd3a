#pragma once
// The switches of movara. "-STARTUP" and "-FRAME" count wherever their letters stand on
// the command line, in any letter case ("-frames" sets the frame mode too); the demo's
// "--play-stretch N" is read in any letter case with one dash or two. Arguments the program
// does not know are passed over.
#include <QStringList>
#include <optional>

namespace movara::shell {

struct CommandLine {
    bool IsStartup = false;          // started at log-on: no questions, no session, straight to the tray
    bool ShowFrame = false;          // the main window shows the animation's frame number
    std::optional<int> playStretch;  // "--play-stretch N": the exercise a content author checks
};

// The switches among the arguments (the program's name first).
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace movara::shell
