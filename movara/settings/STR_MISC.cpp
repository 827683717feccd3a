/*
 * Implements the shared helpers on top of Qt files and the program's content-file rules. File
 * names go through StripExtension and the fixed four-character extension rule. FileInAnyCase turns
 * a built name into its spelling on disk, which PictureFileFor, PreviewFileFor and SoundFileFor
 * all rely on. HasPictureAndSound combines them into the test a bird song must pass, and
 * AnyBirdSongPicture and ListMessageImages apply that test to each "*.jpg" of the bird-song
 * folder.
 */
#include "movara/settings/STR_MISC.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSpinBox>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "common/ContentFiles.h"
#include "common/STR_LANG.h"
#include "common/TextHelpers.h"
#include "common/UtilityLibrary.h"

namespace movara {

namespace {

const QString pictureExtension = QStringLiteral(".jpg");
const QString previewExtension = QStringLiteral(".bmp");
constexpr int extensionLength = 4;  // the dot and three letters

// The file as spelled on disk when it exists in any letter case, else the name as given.
QString spelledOnDisk(const QString& path) {
    const QString found = FileInAnyCase(path);
    return found.isEmpty() ? path : found;
}

// "robin.jpg" has an extension, since its fourth character from the end is "."; "abc" is too short
// to have one.
bool hasExtension(const QString& name) {
    return name.size() >= extensionLength && name[name.size() - extensionLength] == QLatin1Char('.');
}

// Takes the last four characters in lower case, so "Robin.JPG" gives ".jpg".
QString extensionOf(const QString& name) {
    return name.right(extensionLength).toLower();
}

// Names match in any letter case, as they do on the system the content comes from.
// Hidden files (such as the "._name" copies other systems leave behind) are not listed.
QStringList filesMatching(const QString& folder, const QString& pattern) {
    // An empty folder gets no files, since QDir("") would list the current directory.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList({pattern}, QDir::Files);
}

}  // namespace

QString CleanString(const QString& text) {
    QString blanked = text;
    blanked.replace(QChar(0), QLatin1Char(' '));
    return TrimmedBlanks(blanked).toString();
}

void DeleteFiles(const QString& pattern) {
    const QFileInfo info(pattern);
    QDir folder = info.dir();
    // Matched names are taken relative to the pattern's folder, so files are removed only in that
    // folder.
    for (const QString& name : filesMatching(folder.path(), info.fileName()))
        folder.remove(name);
}

bool ControlValue(const QWidget& control) {
    // Tested in this order. QAbstractButton covers check boxes, option buttons and push buttons
    // alike.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->isChecked();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&control))
        return slider->value() != 0;
    if (const auto* spin = qobject_cast<const QSpinBox*>(&control))
        return spin->value() != 0;
    // A widget without a "value" property gives an invalid QVariant, whose toInt is 0, so the
    // result is false.
    return control.property("value").toInt() != 0;
}

std::optional<QSize> ReadBitmapSize(const QString& path) {
    constexpr qsizetype headerBytes = 26;  // "BM", sizes and offsets, then width and height
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(headerBytes);
    if (header.size() < headerBytes || !header.startsWith("BM"))
        return std::nullopt;
    const auto int32At = [&header](qsizetype offset) {
        return qFromLittleEndian<qint32>(header.constData() + offset);
    };
    // A negative height marks a bitmap stored top-down; its size is the absolute value.
    // A zero or otherwise unusable size is no size, so callers never scale by zero.
    const qint64 width = int32At(18);
    // The height is widened to 64 bits before its sign is dropped. An int32 of −2147483648 gives
    // 2147483648, which the next check rejects rather than overflowing.
    const qint64 height = std::abs(static_cast<qint64>(int32At(22)));
    if (width <= 0 || height <= 0 || height > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QString TimeWithAmPm(const QString& timeText) {
    // Only the first two characters are read, as the hours.
    const int hour = LeadingNumber(timeText.left(2).toLatin1().toStdString());
    return timeText + (hour >= 12 ? QStringLiteral("pm") : QStringLiteral("am"));
}

platform::ScreenCaps GetScreenCaps(const platform::ScreenCapabilities& screen) {
    return screen.primaryScreen().value_or(platform::ScreenCaps{1027, 768, 8, 1});
}

void ShowInformationBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

bool CheckColourDepth(const platform::ScreenCapabilities& screen, const LangTable& lang, const InformUser& inform) {
    constexpr int bitsFor256Colours = 8;
    const platform::ScreenCaps caps = GetScreenCaps(screen);
    // Colours come from bits per pixel times planes. 4 bits in 1 plane gives 16 colours and fails;
    // 8 bits in 1 plane passes.
    if (caps.bitsPerPixel * caps.planes >= bitsFor256Colours)
        return true;
    inform(GetLangText(lang, QStringLiteral("MessageBox")), GetLangText(lang, QStringLiteral("256Color")));
    return false;
}

bool IsJpeg(const QString& name) {
    return extensionOf(name) == pictureExtension;
}

QString StripExtension(const QString& name) {
    // Cuts exactly four characters, so "robin.jpg" gives "robin".
    return hasExtension(name) ? name.left(name.size() - extensionLength) : name;
}

QString PictureFileFor(const QString& name) {
    // "robin.bmp" and "robin" both lead to "robin.jpg".
    return spelledOnDisk(StripExtension(name) + pictureExtension);
}

QString PreviewFileFor(const QString& name) {
    return spelledOnDisk(StripExtension(name) + previewExtension);
}

QString SoundFileFor(const QString& name) {
    // There are three cases. A name with an extension that IsSoundFileName accepts is returned
    // without checking the disk. A name without an extension gets ".wav", also without checking
    // the disk. Any other extension, as in "robin.jpg", is replaced by the first of
    // kSoundFileExtensions found in any letter case, falling back to ".wav".
    if (hasExtension(name) && IsSoundFileName(name))
        return name;
    if (!hasExtension(name))
        return name + QStringLiteral(".wav");
    const QString base = StripExtension(name);
    for (const QLatin1String extension : kSoundFileExtensions) {
        if (const QString found = FileInAnyCase(base + extension); !found.isEmpty())
            return found;
    }
    return base + QStringLiteral(".wav");
}

bool HasPictureAndSound(const QString& name) {
    return Exist(PictureFileFor(name)) && Exist(SoundFileFor(name));
}

bool IsMessageImageName(const QString& name) {
    static const QStringList welcomePictures = {QStringLiteral("splash.dat"), QStringLiteral("splashl.dat"),
                                                QStringLiteral("splashr.dat")};
    // Blanks are trimmed and letters lowered before comparing, so " SPLASH.DAT " is not a message
    // image.
    return !welcomePictures.contains(TrimmedBlanks(name).toString().toLower());
}

bool AnyBirdSongPicture(const QString& birdSongsDirectory) {
    const QStringList pictures = filesMatching(birdSongsDirectory, QStringLiteral("*.jpg"));
    // Stops at the first picture that has its sound.
    return std::any_of(pictures.begin(), pictures.end(), [&](const QString& name) {
        return HasPictureAndSound(birdSongsDirectory + QLatin1Char('/') + name);
    });
}

QStringList ListMessageImages(const QString& programDirectory, const QString& birdSongsDirectory) {
    QStringList images;
    for (const QString& name : filesMatching(programDirectory, QStringLiteral("SPLASH*.DAT"))) {
        if (IsMessageImageName(name))
            images.append(name);
    }
    for (const QString& name : filesMatching(birdSongsDirectory, QStringLiteral("*.jpg"))) {
        if (HasPictureAndSound(birdSongsDirectory + QLatin1Char('/') + name))
            images.append(name);
    }
    // QString's < compares character codes, so upper case sorts before lower case.
    std::stable_sort(images.begin(), images.end());
    // Position n − 1 is image n, so adding or removing a file shifts the numbers of every image
    // after it.
    return images;
}

}  // namespace movara
