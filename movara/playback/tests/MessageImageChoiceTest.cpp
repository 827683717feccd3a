/*
 * Tests MessageImageChoice, which walks the picture order held in Settings, skips positions whose
 * picture is not in the program folder, and writes the chosen position back to CurrentImageSeq. A
 * new object is built for every call, so anything carried from one call to the next has to live in
 * the settings. The save callback counts each time it asks for the settings to be stored.
 * Describe, which turns a picture name into a path, a display time and a bird song, and the free
 * function BirdSongDisplaySeconds are tested here too.
 */
#include <gtest/gtest.h>

#include "movara/playback/MessageImageChoice.h"
#include "movara/playback/tests/FinishFixture.h"

namespace movara::playback {
namespace {

class MessageImageChoiceTest : public FinishFixture {
protected:
    MessageImageChoice choice() {
        // The lambda stands in for saving the settings; saves_ counts each request.
        return MessageImageChoice(settings_, folder_.programDir(), [this] { ++saves_; });
    }
};

TEST_F(MessageImageChoiceTest, NextImageSkipsPositionsWhosePictureIsMissingAndStopsAfterOneRound) {
    writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
    // Only position 3 names a picture on disk.
    setOrder({5, 6, 1});
    // Saved positions 0, 200 and -7 lie outside the three-entry order. Each start must still land
    // on position 3, and repeated calls stay there because it is the only picture found.
    for (const int16_t saved : {0, 1, 2, 3, 200, -7}) {
        SCOPED_TRACE(saved);
        settings_.CurrentImageSeq = saved;
        for (int call = 0; call < 3; ++call) {
            choice().NextMessageImage();
            EXPECT_EQ(settings_.CurrentImageSeq, 3);
        }
        EXPECT_EQ(choice().CurrentImageName(), QStringLiteral("SPLASH1.DAT"));
    }

    // No position names a picture on disk: the position stays as saved, nothing is saved, and the
    // current name is empty.
    setOrder({5, 6, 7});
    settings_.CurrentImageSeq = 2;
    saves_ = 0;
    choice().NextMessageImage();
    EXPECT_EQ(settings_.CurrentImageSeq, 2) << "no picture of the order on disk";
    EXPECT_EQ(saves_, 0);
    EXPECT_EQ(choice().CurrentImageName(), QString());
}

TEST_F(MessageImageChoiceTest, AfterASessionTheNextPictureFollowsOrTheOrderStartsAgain) {
    writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
    writePicture(QStringLiteral("program/SPLASH2.DAT"), "BMP");
    setOrder({2, 1});
    struct Case {
        int16_t saved;
        int16_t want;
    };
    // Two images found: a saved position above 2 (or none) starts the order again.
    for (const Case c : {Case{1, 2}, Case{2, 1}, Case{0, 1}, Case{3, 1}}) {
        SCOPED_TRACE(c.saved);
        settings_.CurrentImageSeq = c.saved;
        saves_ = 0;
        // Each call asks for exactly one save, whether the position moved on or started again.
        choice().ChooseImageAfterSession();
        EXPECT_EQ(settings_.CurrentImageSeq, c.want);
        EXPECT_EQ(saves_, 1);
    }
}

TEST_F(MessageImageChoiceTest, EachPictureHasItsOwnDisplayTimeAndABirdItsSong) {
    writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
    writePicture(QStringLiteral("program/SPLASH2.DAT"), "BMP");
    writePicture(QStringLiteral("program/BirdSongs/robin.jpg"), "JPG");
    folder_.write(QStringLiteral("program/BirdSongs/robin.mp3"), "song");
    // Index 0 acts as the default. Index 1 is left unset, so SPLASH1 falls back to 6, while
    // SPLASH2 takes the 9 at index 2.
    settings_.MessageSeconds[0] = 6;
    settings_.MessageSeconds[2] = 9;
    settings_.MessageSeconds[3] = 30;

    const MessageImage second = choice().Describe(QStringLiteral("SPLASH2.DAT"));
    EXPECT_EQ(second.picturePath, folder_.programDir() + QStringLiteral("/SPLASH2.DAT"));
    EXPECT_EQ(second.displaySeconds, 9);
    EXPECT_TRUE(second.songFile.isEmpty());
    EXPECT_EQ(choice().Describe(QStringLiteral("SPLASH1.DAT")).displaySeconds, 6) << "no time of its own";

    const MessageImage robin = choice().Describe(QStringLiteral("robin.jpg"));
    // Bird pictures are found under birdsDir(), and their song lies beside them with the same base
    // name and an .mp3 extension.
    EXPECT_EQ(robin.picturePath, birdsDir() + QStringLiteral("/robin.jpg"));
    EXPECT_EQ(robin.songFile, birdsDir() + QStringLiteral("/robin.mp3"));
}

TEST(BirdSongDisplaySeconds, OneSecondBeyondTheSongOrFiveWithoutOne) {
    struct Case {
        int32_t songMs;
        int want;
    };
    // The length is rounded to whole seconds and one is added: 12300 gives 12 + 1 = 13, 12600
    // gives 13 + 1 = 14, and 65536 gives 66 + 1 = 67. An hour gives 3601, and zero or negative
    // lengths give 5.
    for (const Case c :
         {Case{12300, 13}, Case{12600, 14}, Case{0, 5}, Case{-1, 5}, Case{65536, 67}, Case{3'600'000, 3601}}) {
        EXPECT_EQ(BirdSongDisplaySeconds(c.songMs), c.want) << c.songMs;
    }
}

}  // namespace
}  // namespace movara::playback
