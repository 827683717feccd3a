// The bird-song window, clicked and typed at through Qt Test; the songs go to a sound
// device that records them, and the bird's picture to a modal show that the test answers.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "movara/playback/tests/FinishFixture.h"
#include "movara/sound/BirdList.h"
#include "movara/sound/frmBirdSongs.h"
#include "testing/AccessibleControls.h"

namespace movara::sound {
namespace {

TEST(BirdList, PreviewsFitTheirBoxWithTheirShapeKeptAndCentred) {
    const QRect box(10, 20, 160, 120);
    struct Case {
        QSize picture;
        QRect want;
    };
    const Case cases[] = {
        {{160, 120}, {10, 20, 160, 120}},  // the shipped size fills the box
        {{200, 100}, {10, 40, 160, 80}},   // wide: full width, centred from top to bottom
        {{60, 120}, {60, 20, 60, 120}},    // tall: full height, centred from side to side
        {{40, 30}, {10, 20, 160, 120}},    // small ones grow to the box
        {{0, 0}, {}},                      // no picture, no place (and no division by zero)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.picture.width()).arg(c.picture.height()).toStdString());
        EXPECT_EQ(FitPreview(c.picture, box), c.want);
    }
}

class BirdSongsTest : public playback::FinishFixture {
protected:
    void SetUp() override {
        // A splash image and a picture without its song are message images or files that
        // are no birds; neither is listed.
        writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
        writePicture(QStringLiteral("program/BirdSongs/wren.jpg"), "JPG");
        writePicture(QStringLiteral("program/BirdSongs/wren.bmp"), "BMP");
        writePicture(QStringLiteral("program/BirdSongs/robin.jpg"), "JPG", QSize(400, 300));
        folder_.write(QStringLiteral("program/BirdSongs/robin.mp3"), "song");
        writePicture(QStringLiteral("program/BirdSongs/robin.bmp"), "BMP", QSize(200, 100));
        // A bird without its preview is listed, and plays.
        writePicture(QStringLiteral("program/BirdSongs/blackbird.jpg"), "JPG");
        folder_.write(QStringLiteral("program/BirdSongs/blackbird.wav"), "song");
    }

    QListWidget* list(frmBirdSongs& window) {
        return window.findChild<QListWidget*>(QStringLiteral("lstBirds"));
    }
    QLabel* preview(frmBirdSongs& window) {
        return window.findChild<QLabel*>(QStringLiteral("imgPreview"));
    }
    QPushButton* button(frmBirdSongs& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QStringList rows(frmBirdSongs& window) {
        QStringList texts;
        for (int i = 0; i < list(window)->count(); ++i)
            texts << list(window)->item(i)->text();
        return texts;
    }
    // The next modal show: the picture window's name and whether it showed a picture.
    void expectPicture(QString& shown) {
        modal_.answerNextModal([&shown](QDialog& window) {
            const QLabel* picture = window.findChild<QLabel*>(QStringLiteral("pictName"));
            shown = window.objectName() + (picture && !picture->pixmap().isNull() ? " with picture" : "");
        });
    }
    QString song(const char* name) const {
        return QStringLiteral("play ") + birdsDir() + QLatin1Char('/') + QString::fromLatin1(name);
    }
};

TEST_F(BirdSongsTest, ListsEachBirdWithItsSongAndShowsItsPreviewFittedToTheBox) {
    frmBirdSongs window(services_, nullptr);
    EXPECT_EQ(rows(window), QStringList({" blackbird", " robin"}));
    // Each row carries the bird's number among the message images (SPLASH1.DAT is number 1).
    EXPECT_EQ(list(window)->item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(list(window)->item(1)->data(Qt::UserRole).toInt(), 3);

    // The first row is selected; the blackbird has no preview, so the box stays empty.
    EXPECT_EQ(list(window)->currentRow(), 0);
    EXPECT_TRUE(preview(window)->pixmap().isNull());

    list(window)->setCurrentRow(1);
    const QRect box = preview(window)->parentWidget()->contentsRect();
    const QRect shown = preview(window)->geometry();
    EXPECT_FALSE(preview(window)->pixmap().isNull());
    EXPECT_EQ(preview(window)->pixmap().size(), shown.size());
    EXPECT_TRUE(box.contains(shown));
    // 200 × 100 keeps its shape across the full width, in the middle of the box.
    EXPECT_EQ(shown.width(), box.width());
    EXPECT_NEAR(shown.height(), box.width() / 2.0, 1);
    EXPECT_NEAR(shown.center().y(), box.center().y(), 1);
}

TEST_F(BirdSongsTest, AScreenReaderNamesTheBirdsTheButtonsAndThePicture) {
    frmBirdSongs window(services_, nullptr);
    window.show();
    // The robin has a preview picture.
    list(window)->setCurrentRow(1);
    EXPECT_EQ(::movara::testing::UnnamedControls(window).toStdString(), "");
}

TEST_F(BirdSongsTest, PlayShowsTheBirdsPictureWhileItsSongPlays) {
    // The first of ".wma" and ".mp3" is the song.
    folder_.write(QStringLiteral("program/BirdSongs/robin.wma"), "song");
    soundDevice_.lengths.insert(birdsDir() + QStringLiteral("/robin.wma"), 12300);
    const std::pair<const char*, std::function<void(frmBirdSongs&)>> ways[] = {
        {"Play",
         [this](frmBirdSongs& w) {
             QTest::mouseClick(button(w, "cmdPlay"), Qt::LeftButton);
         }},
        {"preview",
         [this](frmBirdSongs& w) {
             QTest::mouseClick(preview(w), Qt::LeftButton);
         }},
        {"double click",
         [this](frmBirdSongs& w) {
             QWidget* rows = list(w)->viewport();
             const QPoint robin = list(w)->visualItemRect(list(w)->item(1)).center();
             // A double click as the desktop delivers it: a click, then the second press.
             QTest::mouseClick(rows, Qt::LeftButton, {}, robin);
             QTest::mouseDClick(rows, Qt::LeftButton, {}, robin);
             QTest::mouseRelease(rows, Qt::LeftButton, {}, robin);
         }},
        {"Alt+P",
         [](frmBirdSongs& w) {
             QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
         }},
    };
    for (const auto& [way, play] : ways) {
        SCOPED_TRACE(way);
        soundDevice_.calls.clear();
        frmBirdSongs window(services_, nullptr);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        list(window)->setCurrentRow(1);
        QString shown;
        expectPicture(shown);
        play(window);
        // An access key presses its button after the button has shown itself pressed.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !modal_.shownModals.empty(); }));
        EXPECT_EQ(shown, "frmName with picture");
        // The song plays while the picture shows, and stops when the picture closes.
        EXPECT_EQ(soundDevice_.calls.join(';').toStdString(), "stop;" + song("robin.wma").toStdString() + ";stop");
        EXPECT_EQ(modal_.shownModals.size(), 1u);
        modal_.shownModals.clear();
    }
}

TEST_F(BirdSongsTest, TheKeyboardAloneChoosesAndPlaysABird) {
    frmBirdSongs window(services_, nullptr);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), list(window));
    QTest::keyClick(list(window), Qt::Key_Down);
    EXPECT_FALSE(preview(window)->pixmap().isNull());
    // Enter is the Play button's.
    QString shown;
    expectPicture(shown);
    QTest::keyClick(list(window), Qt::Key_Return);
    EXPECT_EQ(shown, "frmName with picture");
    EXPECT_EQ(soundDevice_.calls.value(1).toStdString(), song("robin.mp3").toStdString());
    EXPECT_EQ(modal_.shownModals.size(), 1u);

    // Tab goes on to Play and Close; Escape closes the window.
    QTest::keyClick(list(window), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(window, "cmdPlay"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(window, "cmdClose"));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BirdSongsTest, PlayWithoutASelectedRowDoesNothing) {
    frmBirdSongs window(services_, nullptr);
    window.show();
    list(window)->clearSelection();
    EXPECT_TRUE(preview(window)->pixmap().isNull());
    QTest::mouseClick(button(window, "cmdPlay"), Qt::LeftButton);
    EXPECT_TRUE(modal_.shownModals.empty());
    EXPECT_TRUE(soundDevice_.calls.isEmpty());
}

TEST_F(BirdSongsTest, WithoutABirdTheUserIsToldAndNothingOpens) {
    QFile::remove(birdsDir() + QStringLiteral("/robin.mp3"));
    QFile::remove(birdsDir() + QStringLiteral("/blackbird.wav"));
    lang_.addLine(QStringLiteral("noimages"), QString(), QStringLiteral("No message pictures were found."));
    int opened = 0;
    ShowBirdSongs(services_, nullptr, [&opened](QDialog&) { return ++opened; });
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(modal_.shownMessages.size(), 1u);
    EXPECT_EQ(modal_.shownMessages[0].text, "No message pictures were found.");
    EXPECT_EQ(modal_.shownMessages[0].icon, platform::MessageIcon::Information);

    // With a bird back, the window opens instead.
    folder_.write(QStringLiteral("program/BirdSongs/robin.MP3"), "song");
    ShowBirdSongs(services_, nullptr, [&opened](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frmBirdSongs");
        return ++opened;
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(modal_.shownMessages.size(), 1u);
}

}  // namespace
}  // namespace movara::sound
