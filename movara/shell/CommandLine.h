#pragma once
// The switches of movara. They are read in any letter case ("-STARTUP", "--Play-Stretch"),
// with one dash or two; arguments the program does not know are passed over.
#include <QStringList>
#include <optional>

namespace movara::shell {

struct CommandLine {
    std::optional<int> playStretch;  // "--play-stretch N": the exercise a content author checks
};

// The switches among the arguments (the program's name first).
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace movara::shell
