/*
 * Implements the pack command: it checks the numbers, texts and hold settings given on the command
 * line, reads the animation's video properties and writes STRTCHnn.dat into the chosen folder. All
 * value checks run before the first early return, so one call reports every bad value. Only then
 * is the description composed, the video read and each pause point compared with its frame count.
 * Texts are stored as Latin-1 bytes within fixed field sizes. The description text may use the
 * field size less kTrailerSize, which leaves room for what ComposeDescription adds from the
 * settings.
 */
#include "tools/stretchtool/StretchToolCommands.h"

#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchDescription.h"
#include "movara/playback/StretchFile.h"
#include "platform/MediaInfo.h"

#include <QCommandLineParser>
#include <QStringConverter>
#include <optional>

namespace movara::stretchtool {

namespace {

using playback::kDescriptionFieldSize;
using playback::kNameFieldSize;
using playback::kTrailerSize;

// The stored texts are 8-bit: Latin-1, the characters every 8-bit code page shares most widely.
std::optional<std::string> eightBitText(const QString& text, const char* what, int maxLength) {
    // The Latin-1 encoder flags any character above U+00FF as an error instead of putting a
    // substitute in its place.
    QStringEncoder encoder(QStringEncoder::Latin1);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        complain(QStringLiteral("the %1 holds characters that an exercise file cannot store (only Latin-1)").arg(what));
        return std::nullopt;
    }
    // A text made only of whitespace counts as empty.
    if (bytes.trimmed().isEmpty()) {
        complain(QStringLiteral("the %1 is empty").arg(what));
        return std::nullopt;
    }
    // The length is checked in encoded bytes, one per character in Latin-1. A 65-character name
    // against the 64-byte name field is refused.
    if (bytes.size() > maxLength) {
        complain(
            QStringLiteral("the %1 is %2 characters long; at most %3 fit").arg(what).arg(bytes.size()).arg(maxLength));
        return std::nullopt;
    }
    return bytes.toStdString();
}

// Parses the trimmed text as a decimal integer and requires lowest <= value <= highest. " 7 "
// gives 7, while "7a" or an out-of-range value is reported, quoting the text as given, and gives
// nothing.
std::optional<int> number(const QString& text, const char* what, int lowest, int highest) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest) {
        complain(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                     .arg(what)
                     .arg(lowest)
                     .arg(highest)
                     .arg(text));
        return std::nullopt;
    }
    return value;
}

// Hold points must be frames the animation reaches, or the session would never hold.
bool pausePointsInside(const playback::StretchSettings& settings, const platform::VideoInfo& video) {
    for (const int point : {settings.pausePoint1, settings.pausePoint2}) {
        // A frame count of zero skips the check. With 6 frames, points up to 5 pass, and 6 is
        // refused with the last frame given as 5.
        if (point > 0 && video.frameCount > 0 && point >= video.frameCount) {
            complain(QStringLiteral("pause point %1 lies beyond the animation's last frame (%2)")
                         .arg(point)
                         .arg(video.frameCount - 1));
            return false;
        }
    }
    return true;
}

// Builds the hold settings. Standing is a plain flag. Pause points and pause seconds must come
// together or not at all; without them the settings keep their default values.
std::optional<playback::StretchSettings> settingsFrom(const QCommandLineParser& parser) {
    playback::StretchSettings settings;
    settings.standing = parser.isSet(QStringLiteral("standing"));
    const bool hasPoints = parser.isSet(QStringLiteral("pause-points"));
    if (hasPoints != parser.isSet(QStringLiteral("pause-seconds"))) {
        complain(QStringLiteral("--pause-points and --pause-seconds go together"));
        return std::nullopt;
    }
    if (!hasPoints)
        return settings;
    // "3" gives one point and "2,5" gives two. "2," gives an empty second field, which the number
    // check refuses.
    const QStringList points = parser.value(QStringLiteral("pause-points")).split(QLatin1Char(','));
    if (points.size() > 2) {
        complain(QStringLiteral("at most two pause points"));
        return std::nullopt;
    }
    // The limit of 32767 keeps each point within the int16_t fields it is stored in below.
    const std::optional<int> first = number(points.at(0), "a pause point", 1, 32767);
    const std::optional<int> second =
        points.size() > 1 ? number(points.at(1), "a pause point", 1, 32767) : std::optional<int>(0);
    const std::optional<int> seconds =
        number(parser.value(QStringLiteral("pause-seconds")), "--pause-seconds", 1, playback::kMaxPauseSeconds);
    // All three numbers are parsed before this test, so each bad one has already been reported.
    if (!first || !second || !seconds)
        return std::nullopt;
    settings.pausePoint1 = static_cast<int16_t>(*first);
    settings.pausePoint2 = static_cast<int16_t>(*second);
    settings.pauseSeconds = static_cast<uint16_t>(*seconds);
    return settings;
}

}  // namespace

int Pack(const QStringList& arguments) {
    QCommandLineParser parser;
    // Options that take a value. Each uses its own name as its description, and the second entry
    // is the value name shown in help.
    const QString valued[][2] = {
        {"number", "N"},       {"name", "TEXT"}, {"description", "TEXT"}, {"seconds", "S"}, {"pause-points", "P1[,P2]"},
        {"pause-seconds", "S"}};
    for (const auto& [name, valueName] : valued)
        parser.addOption({name, name, valueName});
    parser.addOption({QStringLiteral("standing"), QStringLiteral("done standing")});
    parser.addOption({QStringLiteral("folder"), QStringLiteral("where STRTCHnn.dat is written"), QStringLiteral("DIR"),
                      QStringLiteral(".")});
    parser.addPositionalArgument(QStringLiteral("animation"), QStringLiteral("AVI file"));
    if (!parser.parse(arguments))
        return misuse(parser.errorText());
    for (const char* required : {"number", "name", "description", "seconds"})
        if (!parser.isSet(QString::fromLatin1(required)))
            return misuse(QStringLiteral("pack needs --%1").arg(QLatin1String(required)));
    if (parser.positionalArguments().size() != 1)
        return misuse(QStringLiteral("pack needs exactly one animation file"));

    // These checks and the settings are all evaluated before the combined test below, so one run
    // reports every bad value, not only the first.
    const std::optional<int> stretchNumber =
        number(parser.value(QStringLiteral("number")), "--number", 1, playback::kHighestStretchNumber);
    const std::optional<int> seconds =
        number(parser.value(QStringLiteral("seconds")), "--seconds", 1, playback::kMaxPlaySeconds);
    const std::optional<std::string> name = eightBitText(parser.value(QStringLiteral("name")), "name", kNameFieldSize);
    const std::optional<std::string> text =
        eightBitText(parser.value(QStringLiteral("description")), "description", kDescriptionFieldSize - kTrailerSize);
    const std::optional<playback::StretchSettings> settings = settingsFrom(parser);
    if (!stretchNumber || !seconds || !name || !text || !settings)
        return kFailed;
    // A text containing | makes ComposeDescription give nothing, which is reported as shown below.
    const std::optional<std::string> description =
        playback::ComposeDescription(*text, *settings, kDescriptionFieldSize);
    if (!description)
        return complain(QStringLiteral("the description may not hold the character |"));

    const QString animation = parser.positionalArguments().at(0);
    // The animation is opened only after all arguments pass, so a bad argument never touches the
    // video.
    const std::optional<platform::VideoInfo> video = platform::ReadVideoInfo(animation);
    if (!video)
        return complain(QStringLiteral("%1: not a video file that can be read").arg(animation));
    if (!pausePointsInside(*settings, *video))
        return kFailed;

    // The catalogue takes the stretch number from the file name, so the name is not the author's choice.
    const QString target =
        parser.value(QStringLiteral("folder")) + QLatin1Char('/') + playback::StretchFileName(*stretchNumber);
    if (!playback::WriteStretchFile(target, {*name, *description, *seconds}, animation))
        return complain(QStringLiteral("%1: cannot be written").arg(target));
    return kSucceeded;
}

}  // namespace movara::stretchtool
