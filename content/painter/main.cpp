// contentpainter: draws the pictures of the shipped content at build time.
//   contentpainter exercise NAME FOLDER [--holds H1,H2] [--preview FILE.bmp]
//       writes the frames of one animation loop as FOLDER/frame_000.png …; fails when
//       a hold frame does not show a held pose
//   contentpainter message N FILE.bmp         a message image with an ergonomic hint
//   contentpainter bird NAME FILE.jpg FILE.bmp   a bird's picture and its small preview
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "content/painter/MessageImages.h"
#include "content/painter/Movements.h"

using namespace movara::content;

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "contentpainter: %s\n", qPrintable(message));
    return 1;
}

QImage frameImage(const Movement& movement, int frame) {
    QImage image(kFrameSize, kFrameSize, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintFrame(painter, movement.scene, PoseAt(movement, frame));
    return image;
}

// The arguments after "exercise", with the program name first as the parser wants it.
int paintExercise(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption holds(QStringLiteral("holds"), QStringLiteral("frames that must show a held pose"),
                                   QStringLiteral("H1,H2"));
    const QCommandLineOption previewFile(QStringLiteral("preview"), QStringLiteral("the small preview picture"),
                                         QStringLiteral("FILE.bmp"));
    parser.addOptions({holds, previewFile});
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    const QStringList names = parser.positionalArguments();
    if (names.size() != 2)
        return fail(QStringLiteral("exercise needs NAME FOLDER"));
    const Movement* movement = FindMovement(names.at(0));
    if (!movement)
        return fail(QStringLiteral("no movement \"%1\"; there are: %2")
                        .arg(names.at(0), MovementNames().join(QStringLiteral(", "))));
    const QString folder = names.at(1);
    const QString preview = parser.value(previewFile);
    for (const QString& hold : parser.value(holds).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!IsHoldFrame(*movement, hold.toInt()))
            return fail(QStringLiteral("%1: frame %2 is not a held pose").arg(movement->name, hold));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1: cannot be created").arg(folder));
    for (int frame = 0; frame < movement->frameCount; ++frame) {
        const QString path = QStringLiteral("%1/frame_%2.png").arg(folder).arg(frame, 3, 10, QLatin1Char('0'));
        if (!frameImage(*movement, frame).save(path))
            return fail(QStringLiteral("%1: cannot be written").arg(path));
    }
    if (!preview.isEmpty() && !frameImage(*movement, movement->previewFrame)
                                   .scaled(120, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .save(preview, "BMP"))
        return fail(QStringLiteral("%1: cannot be written").arg(preview));
    return 0;
}

int paintMessage(const QStringList& arguments) {
    bool ok = false;
    const int number = arguments.value(0).toInt(&ok);
    if (arguments.size() != 2 || !ok)
        return fail(QStringLiteral("message needs N FILE"));
    const std::optional<QImage> image = MessageImage(number);
    if (!image)
        return fail(QStringLiteral("no message image %1").arg(number));
    return image->save(arguments.at(1), "BMP") ? 0 : fail(QStringLiteral("%1: cannot be written").arg(arguments.at(1)));
}

int paintBird(const QStringList& arguments) {
    if (arguments.size() != 3)
        return fail(QStringLiteral("bird needs NAME FILE.jpg FILE.bmp"));
    const std::optional<QImage> image = BirdPicture(arguments.at(0));
    if (!image)
        return fail(QStringLiteral("no bird \"%1\"").arg(arguments.at(0)));
    if (!image->save(arguments.at(1), "JPG", 88))
        return fail(QStringLiteral("%1: cannot be written").arg(arguments.at(1)));
    const QImage preview = image->scaledToWidth(160, Qt::SmoothTransformation);
    return preview.save(arguments.at(2), "BMP") ? 0
                                                : fail(QStringLiteral("%1: cannot be written").arg(arguments.at(2)));
}

}  // namespace

int main(int argc, char** argv) {
    // A build step: no display is needed, only fonts for the message images' texts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("exercise, message or bird"));
    // Everything after the command, its options included, is the command's to read.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(QGuiApplication::arguments()))
        return fail(parser.errorText());
    const QString command = parser.positionalArguments().value(0);
    const QStringList arguments = parser.positionalArguments().mid(1);
    if (command == QLatin1String("exercise"))
        return paintExercise(QStringList{QGuiApplication::arguments().first()} + arguments);
    if (command == QLatin1String("message"))
        return paintMessage(arguments);
    if (command == QLatin1String("bird"))
        return paintBird(arguments);
    return fail(QStringLiteral("usage: contentpainter exercise|message|bird …"));
}
