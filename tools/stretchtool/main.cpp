// stretchtool: exercise files for content authors.
//   stretchtool pack [options] ANIMATION.avi     makes STRTCHnn.dat from an animation and its texts
//   stretchtool info FILE                        prints what the reminder reads from an exercise file
//   stretchtool extract FILE -o OUT.avi          copies the animation out of an exercise file
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "tools/stretchtool/StretchToolCommands.h"

using namespace movara::stretchtool;

namespace movara::stretchtool {

int complain(const QString& message) {
    std::fprintf(stderr, "stretchtool: %s\n", qPrintable(message));
    return kFailed;
}

int misuse(const QString& message) {
    complain(message);
    return kMisused;
}

}  // namespace movara::stretchtool

namespace {

constexpr const char* kUsage =
    "usage: stretchtool pack --number N --name TEXT --description TEXT --seconds S\n"
    "                        [--pause-points P1[,P2] --pause-seconds S] [--standing] [--folder DIR] ANIMATION.avi\n"
    "       stretchtool info FILE\n"
    "       stretchtool extract FILE -o OUT.avi\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("pack, info or extract"));
    // Everything after the command, its options included, is the command's to read.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(QCoreApplication::arguments())) {
        complain(parser.errorText());
        std::fputs(kUsage, stderr);
        return kMisused;
    }
    if (parser.isSet(help)) {
        std::fputs(kUsage, stdout);
        return kSucceeded;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        std::fputs(kUsage, stderr);
        return kMisused;
    }
    const QString command = positional.first();
    const QStringList arguments = QStringList{QCoreApplication::arguments().first()} + positional.mid(1);
    if (command == QLatin1String("pack"))
        return Pack(arguments);
    if (command == QLatin1String("info"))
        return Info(arguments);
    if (command == QLatin1String("extract"))
        return Extract(arguments);
    complain(QStringLiteral("unknown command \"%1\"").arg(command));
    std::fputs(kUsage, stderr);
    return kMisused;
}
