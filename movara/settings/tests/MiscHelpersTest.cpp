/*
 * Unit tests for the settings helpers: string cleaning, extension rules, reading control values,
 * screen checks, and lookups of pictures, sounds and previews. The ContentFolders fixture creates
 * files on demand through touch and hands out the program folder and its BirdSongs subfolder. Each
 * of its tests therefore sees only the files it wrote. The screen checks use a fake capabilities
 * object to cover both the fallback and the colour-depth message.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QtEndian>

#include "common/STR_LANG.h"
#include "movara/settings/STR_MISC.h"
#include "platform/fake/FakeScreenCapabilities.h"
#include "platform/linux/SystemScreenCapabilities.h"
#include "testing/TempFolder.h"

using namespace movara;
using platform::FakeScreenCapabilities;
using platform::ScreenCaps;

namespace {

TEST(CleanString, TurnsNulsIntoBlanksAndTrimsBlanksOnly) {
    struct Case {
        QString in;
        QString want;
    };
    // Only blanks are trimmed. NULs become blanks first, so trailing NULs vanish and an inner one
    // stays as a space, while tabs survive at both ends.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("  abc  "), QStringLiteral("abc")},
        {QString::fromLatin1("abc\0\0\0", 6), QStringLiteral("abc")},
        {QString::fromLatin1("a\0b", 3), QStringLiteral("a b")},
        {QStringLiteral("\tabc\t"), QStringLiteral("\tabc\t")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanString(c.in), c.want) << c.in.toStdString();
}

TEST(ContentNames, ExtensionsArePresentOnlyWithADotFourFromTheEnd) {
    struct Case {
        const char* name;
        bool jpeg;
        const char* stripped;
        const char* picture;
    };
    // An extension counts only when its dot sits four characters from the end. "song.mpeg" has
    // five characters after its dot, so it keeps its whole name and its picture name gets .jpg
    // appended. IsJpeg ignores case, the picture name always ends in lower-case .jpg, and ".jpg"
    // strips to an empty name.
    const Case cases[] = {
        {"song", false, "song", "song.jpg"},
        {"song.wav", false, "song", "song.jpg"},
        {"song.mpeg", false, "song.mpeg", "song.mpeg.jpg"},
        {"Robin.JPG", true, "Robin", "Robin.jpg"},
        {"a.b", false, "a.b", "a.b.jpg"},
        {".jpg", true, "", ".jpg"},
        {"", false, "", ".jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsJpeg(c.name), c.jpeg) << c.name;
        EXPECT_EQ(StripExtension(c.name), c.stripped) << c.name;
        EXPECT_EQ(PictureFileFor(c.name), c.picture) << c.name;
    }
}

TEST(ContentNames, MessageImageNamesLeaveOutTheWelcomePictures) {
    struct Case {
        const char* name;
        bool want;
    };
    // Only the plain, L and R splash names are left out, in any case and with surrounding blanks.
    // Numbered splash files, longer names and an empty name all count as message images.
    for (const Case& c : {Case{" SPLASH.DAT  ", false}, Case{"splashl.dat", false}, Case{"SplashR.Dat", false},
                          Case{"SPLASH1.DAT", true}, Case{"splash.dat.bak", true}, Case{"", true}})
        EXPECT_EQ(IsMessageImageName(c.name), c.want) << c.name;
}

TEST(TimeWithAmPm, KeepsTheTwentyFourHourClock) {
    struct Case {
        const char* in;
        const char* want;
    };
    // The hour alone picks the suffix (12 and above is pm), which is appended to the unchanged
    // text, so the 24-hour digits stay. An empty string gets am.
    for (const Case& c :
         {Case{"13:05:00", "13:05:00pm"}, Case{"12:00:00", "12:00:00pm"}, Case{"11:59:59", "11:59:59am"},
          Case{"00:00:00", "00:00:00am"}, Case{"9:05:00", "9:05:00am"}, Case{"", "am"}})
        EXPECT_EQ(TimeWithAmPm(c.in), c.want) << c.in;
}

TEST(ControlValue, IsTrueForANonZeroValue) {
    QCheckBox box;
    EXPECT_FALSE(ControlValue(box));
    box.setChecked(true);
    EXPECT_TRUE(ControlValue(box));
    QSlider slider;
    slider.setRange(-5, 5);
    slider.setValue(0);
    EXPECT_FALSE(ControlValue(slider));
    // A slider below zero still reads as true, since any non-zero value does.
    slider.setValue(-3);
    EXPECT_TRUE(ControlValue(slider));
    QSpinBox spin;
    EXPECT_FALSE(ControlValue(spin));
    spin.setValue(7);
    EXPECT_TRUE(ControlValue(spin));
}

TEST(ScreenChecks, FallBackWhenTheDesktopCannotBeAsked) {
    EXPECT_EQ(GetScreenCaps(FakeScreenCapabilities(std::nullopt)), (ScreenCaps{1027, 768, 8, 1}));
    EXPECT_EQ(GetScreenCaps(FakeScreenCapabilities(ScreenCaps{800, 600, 16, 1})), (ScreenCaps{800, 600, 16, 1}));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // The real capabilities report physical pixels: the width is the screen's logical width times
    // its device pixel ratio, and the depth is the screen's own.
    const ScreenCaps system = GetScreenCaps(platform::SystemScreenCapabilities());
    EXPECT_EQ(system.width, qRound(screen->geometry().width() * screen->devicePixelRatio()));
    EXPECT_EQ(system.bitsPerPixel, screen->depth());
}

TEST(ScreenChecks, FewerThan256ColoursAreReportedOnce) {
    LangTable lang;
    lang.parse("MessageBox,,Movara\r\n256Color,,Needs 256 colours\r\n");
    struct Case {
        std::optional<ScreenCaps> caps;
        bool want;
    };
    // Fewer than 256 colours means bits per pixel times planes below 8. So 4×1 and 1×4 fail with
    // the message, 4×2 and 8×1 pass, and an unknown screen passes silently.
    const Case cases[] = {
        {ScreenCaps{640, 480, 4, 1}, false},
        {ScreenCaps{640, 480, 1, 4}, false},
        {ScreenCaps{640, 480, 4, 2}, true},
        {ScreenCaps{640, 480, 8, 1}, true},
        {std::nullopt, true},
    };
    for (const Case& c : cases) {
        QStringList shown;
        // The callback collects title and text, so each case can show that the message appeared
        // once or not at all.
        const bool result =
            CheckColourDepth(FakeScreenCapabilities(c.caps), lang,
                             [&](const QString& title, const QString& text) { shown << title << text; });
        EXPECT_EQ(result, c.want);
        EXPECT_EQ(shown, c.want ? QStringList() : QStringList({"Movara", "Needs 256 colours"}));
    }
}

class ContentFolders : public ::testing::Test {
protected:
    void touch(std::initializer_list<QString> names) {
        for (const QString& name : names)
            folder.write(name, "x");
    }
    QString program() const {
        return folder.programDir();
    }
    QString birds() const {
        return folder.programDir() + "/BirdSongs";
    }

    movara::testing::TempFolder folder;
};

TEST_F(ContentFolders, SoundFileForPrefersWmaThenMp3ThenWav) {
    const QString robin = birds() + "/robin.jpg";
    EXPECT_EQ(SoundFileFor(robin), birds() + "/robin.wav");
    touch({"program/BirdSongs/robin.mp3", "program/BirdSongs/robin.wav"});
    EXPECT_EQ(SoundFileFor(robin), birds() + "/robin.mp3");
    touch({"program/BirdSongs/robin.wma"});
    EXPECT_EQ(SoundFileFor(robin), birds() + "/robin.wma");

    // A name that already ends in a sound extension, in any case, comes back unchanged. A name
    // with no extension gets .wav.
    for (const QString& unchanged : {birds() + "/x.MP3", birds() + "/x.wav", birds() + "/x.Wma"})
        EXPECT_EQ(SoundFileFor(unchanged), unchanged);
    EXPECT_EQ(SoundFileFor(birds() + "/robin"), birds() + "/robin.wav");
}

TEST_F(ContentFolders, BirdSongsMatchInAnyLetterCase) {
    touch({"program/BirdSongs/Lark.JPG", "program/BirdSongs/Lark.MP3", "program/BirdSongs/Lark.wav",
           "program/BirdSongs/owl.jpg", "program/BirdSongs/OWL.WAV", "program/BirdSongs/Kite.jpg"});
    struct Case {
        const char* picture;
        const char* sound;
        bool both;
    };
    // Matching ignores letter case and returns the file as spelled on disk. Kite has no sound, so
    // the .wav name is only suggested and the pair is incomplete.
    for (const Case& c :
         {Case{"Lark.JPG", "Lark.MP3", true}, Case{"owl.jpg", "OWL.WAV", true}, Case{"Kite.jpg", "Kite.wav", false}}) {
        EXPECT_EQ(SoundFileFor(birds() + "/" + c.picture), birds() + "/" + c.sound) << c.picture;
        EXPECT_EQ(HasPictureAndSound(birds() + "/" + c.picture), c.both) << c.picture;
    }
    // Only pictures with a matching sound are listed, so Kite.jpg is left out.
    EXPECT_EQ(ListMessageImages(program(), birds()), QStringList({"Lark.JPG", "owl.jpg"}));

    // Pictures and previews are named as spelled on disk; a missing one keeps the name asked for.
    touch({"program/BirdSongs/lark.BMP"});
    struct Named {
        QString (*lookup)(const QString&);
        const char* name;
        const char* want;
    };
    // PictureFileFor finds Lark.JPG for Lark.MP3 and falls back to Wren.jpg when no picture
    // exists. PreviewFileFor returns lark.BMP as spelled on disk, and owl.bmp when there is none.
    for (const Named& c : {Named{PictureFileFor, "Lark.MP3", "Lark.JPG"}, Named{PictureFileFor, "OWL.WAV", "owl.jpg"},
                           Named{PictureFileFor, "Wren.wav", "Wren.jpg"}, Named{PreviewFileFor, "Lark.JPG", "lark.BMP"},
                           Named{PreviewFileFor, "owl.jpg", "owl.bmp"}})
        EXPECT_EQ(c.lookup(birds() + "/" + c.name), birds() + "/" + c.want) << c.name;
}

TEST_F(ContentFolders, ListMessageImagesSortsByCharacterCode) {
    touch({"program/SPLASH2.DAT", "program/SPLASH10.DAT", "program/SPLASH.DAT", "program/SPLASHL.DAT",
           "program/other.dat", "program/BirdSongs/blackbird.jpg", "program/BirdSongs/blackbird.mp3",
           "program/BirdSongs/Wren.jpg", "program/BirdSongs/Wren.wav", "program/BirdSongs/robin.jpg",
           "program/BirdSongs/._Wren.jpg", "program/BirdSongs/._Wren.wav"});
    // Sorting is by character code, so SPLASH10 precedes SPLASH2 and upper-case Wren precedes
    // blackbird. The plain and L splash files, other.dat, robin.jpg without a sound and the ._
    // pair are left out, even though both halves of that pair exist.
    EXPECT_EQ(ListMessageImages(program(), birds()),
              QStringList({"SPLASH10.DAT", "SPLASH2.DAT", "Wren.jpg", "blackbird.jpg"}));
    EXPECT_TRUE(AnyBirdSongPicture(birds()));
    EXPECT_TRUE(HasPictureAndSound(birds() + "/Wren.jpg"));
    EXPECT_FALSE(HasPictureAndSound(birds() + "/robin.jpg"));
}

TEST_F(ContentFolders, NoFoldersGiveNoImages) {
    touch({"program/BirdSongs/robin.jpg"});
    // A picture with no sound does not count, an empty folder path gives false, and a missing
    // program folder lists nothing.
    EXPECT_FALSE(AnyBirdSongPicture(birds()));
    EXPECT_FALSE(AnyBirdSongPicture(QString()));
    EXPECT_TRUE(ListMessageImages(program() + "/missing", QString()).isEmpty());
}

TEST_F(ContentFolders, DeleteFilesRemovesOnlyMatches) {
    touch({"tmp/STR1A.avi", "tmp/str2b.AVI", "tmp/STR3C.tmp", "tmp/keep.avi"});
    // The pattern matches in any case, so str2b.AVI goes too, but only the given prefix and
    // extension. A pattern inside a missing folder deletes nothing.
    DeleteFiles(folder.tempDir() + "/STR*.avi");
    DeleteFiles(folder.tempDir() + "/missing/*.avi");
    EXPECT_EQ(QDir(folder.tempDir()).entryList(QDir::Files), QStringList({"keep.avi", "STR3C.tmp"}));
}

TEST_F(ContentFolders, ReadBitmapSizeReadsTheHeaderOfRealBitmapsOnly) {
    const QString bitmap = program() + "/picture.bmp";
    QDir().mkpath(program());
    ASSERT_TRUE(QImage(37, 21, QImage::Format_RGB32).save(bitmap, "BMP"));
    EXPECT_EQ(ReadBitmapSize(bitmap), QSize(37, 21));

    // Builds a 26-byte header: "BM", then the width as a little-endian 32-bit value at offset 18
    // and the height at offset 22.
    const auto header = [](qint32 width, qint32 height) {
        QByteArray bytes = QByteArray("BM").leftJustified(26, '\0');
        qToLittleEndian(width, bytes.data() + 18);
        qToLittleEndian(height, bytes.data() + 22);
        return bytes;
    };
    // A negative height marks a bitmap stored top-down, and its size is reported with the height's
    // absolute value.
    EXPECT_EQ(ReadBitmapSize(folder.write("program/top-down.bmp", header(40, -30))), QSize(40, 30));

    const QString shortHeader = folder.write("program/short.bmp", QByteArray("BM").leftJustified(25, '\0'));
    const QString notBitmap = folder.write("program/picture.jpg", QByteArray("\xff\xd8").leftJustified(64, '\0'));
    const QString zeroWidth = folder.write("program/zero-width.bmp", header(0, 30));
    const QString zeroHeight = folder.write("program/zero-height.bmp", header(40, 0));
    const QString negativeWidth = folder.write("program/negative-width.bmp", header(-40, 30));
    const QString lowestHeight = folder.write("program/lowest-height.bmp", header(40, INT32_MIN));
    // A 25-byte file is one byte short of the height field. A non-BM signature, a zero size, a
    // negative width, and a height whose absolute value does not fit 32 bits are all refused.
    // Missing files and folders also give nullopt.
    for (const QString& path : {shortHeader, notBitmap, zeroWidth, zeroHeight, negativeWidth, lowestHeight,
                                program() + "/missing.bmp", program()})
        EXPECT_EQ(ReadBitmapSize(path), std::nullopt) << path.toStdString();
}

}  // namespace
