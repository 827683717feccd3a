/*
 * Implements the extract command: it checks the arguments and the exercise file, then copies the
 * animation stored after the fixed-size head into the file named by -o. Argument errors return the
 * misuse code. A missing file, a file no longer than its head, or a copy that fails returns the
 * failure code with a message.
 */
#include "tools/stretchtool/StretchToolCommands.h"

#include "movara/playback/StretchFile.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace movara::stretchtool {

int Extract(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("o"), QStringLiteral("output file"), QStringLiteral("OUT.avi")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("exercise file"));
    if (!parser.parse(arguments))
        return misuse(parser.errorText());
    if (parser.positionalArguments().size() != 1 || !parser.isSet(QStringLiteral("o")))
        return misuse(QStringLiteral("extract needs one exercise file and -o OUT.avi"));
    const QString path = parser.positionalArguments().at(0);
    const QString target = parser.value(QStringLiteral("o"));
    if (!QFileInfo(path).isFile())
        return complain(QStringLiteral("%1: no such file").arg(path));
    // A file of exactly kStretchHeadSize bytes has a head but no animation bytes, so it is refused
    // here as well.
    if (QFileInfo(path).size() <= playback::kStretchHeadSize)
        return complain(QStringLiteral("%1: holds no animation").arg(path));
    if (!playback::CopyAnimation(path, target))
        return complain(QStringLiteral("%1: cannot be written").arg(target));
    return kSucceeded;
}

}  // namespace movara::stretchtool
