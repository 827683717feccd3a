#pragma once
// Small helpers the reminder's windows share: text clean-up, content file names, the
// list of message images, screen checks. Folders are passed in, so that callers decide
// where the program and bird-song folders are.
//
// File names: a name has an extension when its fourth character from the end is "."
// (so ".mpeg" counts as none). Sounds are ".mp3", ".wav" or ".wma", pictures ".jpg",
// compared in lower case.
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/ScreenCapabilities.h"

class QWidget;

namespace movara {

class LangTable;

// Every NUL becomes a blank, then leading and trailing blanks are removed
// (fixed-width texts from the system and from files).
QString CleanString(const QString& text);

// Deletes every file matching the pattern's file name (* and ?, any letter case) in the
// pattern's folder. Files that cannot be deleted are left; nothing is reported.
void DeleteFiles(const QString& pattern);

// True when the control's value is non-zero: a checked check box, option or push
// button, a slider or spin box away from zero, else a non-zero "value" property.
bool ControlValue(const QWidget& control);

// The width and height stored in a Windows bitmap's header (bytes 18-25, little-endian;
// a top-down bitmap's negative height counts as its absolute value), or nothing when the
// file cannot be read, does not start with "BM", is too short or gives no positive size.
std::optional<QSize> ReadBitmapSize(const QString& path);

// "hh:mm:ss" with "pm" appended when the hours are 12 or more, else "am"; the hours
// stay on the 24-hour clock ("13:05:00" gives "13:05:00pm"), as Time2Num reads them.
QString TimeWithAmPm(const QString& timeText);

// The primary screen's capabilities, or 1027 × 768, 8 bits, 1 plane when the desktop
// cannot be asked (the width is the value the program has always assumed there).
platform::ScreenCaps GetScreenCaps(const platform::ScreenCapabilities& screen);

// Shows the user an information message; replaced by tests so that nothing blocks.
using InformUser = std::function<void(const QString& title, const QString& text)>;
void ShowInformationBox(const QString& title, const QString& text);

// False, after telling the user (language texts "MessageBox" and "256Color"), when the
// screen shows fewer than 256 colours; true otherwise.
bool CheckColourDepth(const platform::ScreenCapabilities& screen, const LangTable& lang,
                      const InformUser& inform = ShowInformationBox);

bool IsJpeg(const QString& name);
QString StripExtension(const QString& name);
// The name with its extension replaced by ".jpg" (or ".jpg" appended when it has none),
// spelled as on disk when that file exists in another letter case ("Robin.JPG").
QString PictureFileFor(const QString& name);
// The same with ".bmp": the small preview picture of a bird.
QString PreviewFileFor(const QString& name);
// A sound name stays as it is. Otherwise the name without its extension followed by the
// first of ".wma" and ".mp3" that exists, else ".wav"; a name without extension gets ".wav".
// A file found in another letter case ("Robin.MP3") is returned as it is spelled on disk.
QString SoundFileFor(const QString& name);
// Both the picture and the sound of a bird song exist, in any letter case (name with its folder).
bool HasPictureAndSound(const QString& name);

// False for the welcome window's own pictures "splash.dat", "splashl.dat" and
// "splashr.dat" (blanks and letter case ignored); true for any other name.
bool IsMessageImageName(const QString& name);

// True when some "*.jpg" in the folder has its sound.
bool AnyBirdSongPicture(const QString& birdSongsDirectory);

// The message images by their bare names, image n at position n - 1: every "SPLASH*.DAT"
// of the program folder that is a message image, and every "*.jpg" of the bird-song
// folder that has its sound, sorted by character code (upper case before lower case).
QStringList ListMessageImages(const QString& programDirectory, const QString& birdSongsDirectory);

}  // namespace movara
