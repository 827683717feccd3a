/*
 * Reads movara's switches from the process arguments. Each argument's switch name is put in lower
 * case and passed to a QCommandLineParser that knows "play-stretch", "help"/"h" and "version".
 * -STARTUP and -FRAME are found instead by a substring search over all upper-cased arguments.
 * HelpText and VersionText give the fixed texts printed for --help and --version.
 */
#include "movara/shell/CommandLine.h"

#include <QCommandLineParser>

#include "common/ProgramVersion.h"

namespace movara::shell {

namespace {

// The switch's name in lower case; a value given with "=" keeps its spelling.
QString withSwitchInLowerCase(const QString& argument) {
    // Plain arguments keep their case; with a switch, only the part before "=" is lowered, so
    // "--Play-Stretch=Abc" becomes "--play-stretch=Abc".
    if (!argument.startsWith(QLatin1Char('-')))
        return argument;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    return equals < 0 ? argument.toLower() : argument.left(equals).toLower() + argument.mid(equals);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Long options with one dash make "-help" and "-play-stretch 3" read the same as their
    // two-dash forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption playStretch(QStringLiteral("play-stretch"), QStringLiteral("plays one exercise"),
                                         QStringLiteral("N"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("prints the usage"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("prints the version"));
    parser.addOptions({playStretch, help, version});
    QStringList normalised;
    for (const QString& argument : arguments)
        normalised.append(withSwitchInLowerCase(argument));
    // An unknown switch is an error to the parser; the program passes over it.
    parser.parse(normalised);

    CommandLine commandLine;
    // The program's name is dropped before the search, and the match is by substring, so "-frames"
    // or "-Startup" embedded in a longer argument still match.
    const QString upper = arguments.mid(1).join(QLatin1Char(' ')).toUpper();
    commandLine.IsStartup = upper.contains(QStringLiteral("-STARTUP"));
    commandLine.ShowFrame = upper.contains(QStringLiteral("-FRAME"));
    if (parser.isSet(playStretch))
        commandLine.playStretch = parser.value(playStretch).toInt();
    commandLine.printHelp = parser.isSet(help);
    commandLine.printVersion = parser.isSet(version);
    return commandLine;
}

QString HelpText() {
    return QStringLiteral(
        "Usage: movara [-STARTUP] [-FRAME]\n"
        "       movara --play-stretch N\n"
        "A break reminder: it waits in the notification area, counts down to the next\n"
        "break and plays short stretching exercises.\n"
        "\n"
        "  -STARTUP          start in the notification area, as the log-in entry does\n"
        "  -FRAME            show the animation's frame number under it\n"
        "  --play-stretch N  play exercise N in a window of its own (for content authors)\n"
        "  -h, --help        print this help and end\n"
        "  --version         print the version and end\n"
        "\n"
        "Switches count in any letter case; other arguments are passed over.\n");
}

QString VersionText() {
    // The compiled-in version string goes after the program name.
    return QStringLiteral("movara %1\n").arg(QLatin1String(kProgramVersion));
}

}  // namespace movara::shell
