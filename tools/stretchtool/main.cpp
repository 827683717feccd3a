// stretchtool: exercise files for content authors.
//   stretchtool pack [options] ANIMATION.avi     makes STRTCHnn.dat from an animation and its texts
//   stretchtool info FILE                        prints what the reminder reads from an exercise file
//   stretchtool extract FILE -o OUT.avi          copies the animation out of an exercise file
#include "StretchToolCommands.h"

#include <QCoreApplication>
#include <cstdio>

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
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs(kUsage, stderr);
        return kMisused;
    }
    const QString command = arguments.at(1);
    arguments.removeAt(1);
    if (command == QLatin1String("pack"))
        return Pack(arguments);
    if (command == QLatin1String("info"))
        return Info(arguments);
    if (command == QLatin1String("extract"))
        return Extract(arguments);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(kUsage, stdout);
        return kSucceeded;
    }
    complain(QStringLiteral("unknown command \"%1\"").arg(command));
    std::fputs(kUsage, stderr);
    return kMisused;
}
