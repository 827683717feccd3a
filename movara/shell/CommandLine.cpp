#include "movara/shell/CommandLine.h"

#include <QCommandLineParser>

namespace movara::shell {

namespace {

// The switch's name in lower case; a value given with "=" keeps its spelling.
QString withSwitchInLowerCase(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-')))
        return argument;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    return equals < 0 ? argument.toLower() : argument.left(equals).toLower() + argument.mid(equals);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption playStretch(QStringLiteral("play-stretch"), QStringLiteral("plays one exercise"),
                                         QStringLiteral("N"));
    parser.addOption(playStretch);
    QStringList normalised;
    for (const QString& argument : arguments)
        normalised.append(withSwitchInLowerCase(argument));
    // An unknown switch is an error to the parser; the program passes over it.
    parser.parse(normalised);

    CommandLine commandLine;
    const QString upper = arguments.mid(1).join(QLatin1Char(' ')).toUpper();
    commandLine.IsStartup = upper.contains(QStringLiteral("-STARTUP"));
    commandLine.ShowFrame = upper.contains(QStringLiteral("-FRAME"));
    if (parser.isSet(playStretch))
        commandLine.playStretch = parser.value(playStretch).toInt();
    return commandLine;
}

}  // namespace movara::shell
