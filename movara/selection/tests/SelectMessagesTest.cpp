/*
 * Tests for frmSelectSplash, the dialog that orders message pictures. Its left list offers program
 * SPLASH files and the pictures in the bird songs folder, narrowed by the optShow filter. Its
 * right list holds the stored SplashSequence followed by a blank end row. Each test writes files
 * into the fixture's temporary folder, sets the stored order, opens the dialog and then clicks it.
 * Results are read from the lists, from settings_ and from the settings loaded back from storage.
 * The dialog's play callback only records what it is given in played_.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/ControlArray.h"
#include "movara/selection/frmSelectSplash.h"
#include "movara/selection/tests/SelectionDialogFixture.h"

namespace movara::selection {
namespace {

class SelectMessagesTest : public testing::SelectionDialogFixture {
protected:
    SelectMessagesTest() {
        // The bird folder lies inside the temporary folder, so writeBirds puts its files where the
        // dialog looks.
        settings_.BirdSongsDirectory = fixture_.folder.path() + QStringLiteral("/BirdSongs");
        // Each test starts from an empty order unless it sets its own.
        setOrder({});
    }
    // Images by number: 1 Robin.jpg, 2 SPLASH1.DAT, 3 SPLASH7.DAT, 4 Wren.jpg.
    void writeImages() const {
        writeBitmap(QStringLiteral("program/SPLASH1.DAT"), 120, 90);
        writeBitmap(QStringLiteral("program/SPLASH7.DAT"), 120, 90);
        // The first test's left list shows that this file is not offered as a message picture.
        writeBitmap(QStringLiteral("program/splash.dat"), 120, 90);  // the welcome picture
        writeBirds();
    }
    void writeBirds() const {
        fixture_.folder.write(QStringLiteral("BirdSongs/Robin.jpg"), "jpeg");
        fixture_.folder.write(QStringLiteral("BirdSongs/Robin.wav"), "song");
        // A real bitmap beside Robin gives Robin a preview picture, while Wren has none.
        writeBitmap(QStringLiteral("BirdSongs/Robin.bmp"), 160, 120);
        fixture_.folder.write(QStringLiteral("BirdSongs/Wren.jpg"), "jpeg");
        fixture_.folder.write(QStringLiteral("BirdSongs/Wren.mp3"), "song");
    }
    // Zeroing the whole array first makes every slot past the given numbers read 0. For example,
    // {2, 3} stores 2, 3, 0, … with a count of 2.
    void setOrder(std::initializer_list<int16_t> numbers) {
        settings_.SplashSequence.fill(0);
        std::copy(numbers.begin(), numbers.end(), settings_.SplashSequence.begin());
        settings_.SplashSequenceCount = static_cast<int16_t>(numbers.size());
    }
    void openSplash() {
        // The play callback only collects its argument, so a test can see what Play passed without
        // any sound.
        open(std::make_unique<frmSelectSplash>(services_, [this](QWidget&, const QString& bird) { played_ << bird; }));
    }
    void showOnly(int filter) const {
        // The filter number selects one element of the optShow option array, whose name has the
        // form "optShow(2)".
        click(ControlArrayName(QStringLiteral("optShow"), filter).toLatin1().constData());
    }
    bool playEnabled() const {
        return control<QPushButton>(QStringLiteral("cmdPlay")).isEnabled();
    }

    QStringList played_;
};

// Filter 2 keeps only the birds and filter 0 shows all four pictures. The right list, with its
// blank end row, stays the same under every filter.
TEST_F(SelectMessagesTest, TheFilterNarrowsTheLeftListButNeverTheOrder) {
    writeImages();
    setOrder({2, 3});
    openSplash();
    EXPECT_EQ(rows("lstLeft"), (QStringList{"Robin", "SPLASH1", "SPLASH7", "Wren"}));
    const QStringList order{"SPLASH1", "SPLASH7", ""};
    EXPECT_EQ(rows("lstRight"), order);

    showOnly(2);
    EXPECT_EQ(rows("lstLeft"), (QStringList{"Robin", "Wren"}));
    EXPECT_EQ(rows("lstRight"), order);
    showOnly(0);
    EXPECT_EQ(rows("lstLeft").size(), 4);
    EXPECT_EQ(rows("lstRight"), order);

    showOnly(1);
    // Reset under filter 1 still orders the two message pictures and selects the first row.
    click("cmdReset");
    EXPECT_EQ(rows("lstRight"), (QStringList{"SPLASH1", "SPLASH7", ""}));
    EXPECT_EQ(list("lstRight").currentRow(), 0);
}

TEST_F(SelectMessagesTest, PlayIsForBirdsAndPlaysOnlyABirdsSong) {
    writeImages();
    setOrder({2});
    openSplash();
    auto& preview = control<QLabel>(QStringLiteral("imgPreview"));
    // Play is enabled only while a bird is selected on the left. A message picture disables it,
    // and Wren enables it again.
    EXPECT_TRUE(playEnabled()) << "the first row, Robin, is a bird";
    EXPECT_TRUE(preview.isVisible());

    clickRow("lstLeft", 1);
    EXPECT_FALSE(playEnabled());
    EXPECT_TRUE(preview.isVisible()) << "a message picture is its own preview";
    clickRow("lstLeft", 3);
    EXPECT_TRUE(playEnabled());
    EXPECT_FALSE(preview.isVisible()) << "Wren has no preview picture";

    // The order's rows leave Play as it was, and Play passes over a picture without a song.
    clickRow("lstRight", 0);
    // Selecting in the order list keeps the state left by Wren. Pressing Play with an order row
    // selected calls the callback with nothing.
    EXPECT_TRUE(playEnabled());
    click("cmdPlay");
    EXPECT_TRUE(played_.isEmpty());

    clickRow("lstLeft", 3);
    click("cmdPlay");
    // The callback receives Wren's picture path within the bird folder.
    EXPECT_EQ(played_, QStringList{settings_.BirdSongsDirectory + QStringLiteral("/Wren.jpg")});
}

TEST_F(SelectMessagesTest, OkStoresTheOrderWithTheFilterAndBothSurviveTheNextStart) {
    writeImages();
    // Number 4 is Wren. Number 9 names no picture, so only Wren appears in the order.
    setOrder({4, 9});  // image 9 has gone
    openSplash();
    EXPECT_EQ(rows("lstRight"), (QStringList{"Wren", ""}));
    showOnly(2);
    clickRow("lstRight", 0);
    // With Wren selected in the order, adding Robin (row 0 under filter 2) inserts it in front,
    // which gives the order 1, 4.
    clickRow("lstLeft", 0);
    click("cmdFromLeft");
    click("cmdOK");

    EXPECT_EQ(settings_.SplashSequenceCount, 2);
    EXPECT_EQ(settings_.SplashSequence[0], 1);
    EXPECT_EQ(settings_.SplashSequence[1], 4);
    EXPECT_EQ(settings_.SplashSequence[2], 0);
    EXPECT_EQ(settings_.ShowMessagesFilter, 2);

    // Loading from storage shows that OK wrote both the order and the filter, and reopening the
    // dialog restores the filter.
    const Settings restarted = fixture_.load();
    EXPECT_EQ(restarted.SplashSequenceCount, 2);
    EXPECT_EQ(restarted.SplashSequence[0], 1);
    EXPECT_EQ(restarted.ShowMessagesFilter, 2);
    openSplash();
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optShow(2)")).isChecked());
    EXPECT_EQ(rows("lstLeft"), (QStringList{"Robin", "Wren"}));
}

TEST_F(SelectMessagesTest, OnlyNoPictureAtAllKeepsTheDialogShut) {
    lang_.addLine(QStringLiteral("noimages"), {}, QStringLiteral("No message pictures were found."));
    QWidget owner;
    settings_.ShowMessagesFilter = 2;
    // With no picture of either kind, only the "noimages" message box appears and no dialog is
    // shown modally.
    SelectMessages(services_, {}, owner);
    ASSERT_EQ(boxes_.shownMessages.size(), 1u);
    EXPECT_EQ(boxes_.shownMessages.front().text, QStringLiteral("No message pictures were found."));
    EXPECT_TRUE(boxes_.shownModals.empty());

    // No bird under the bird filter still opens on the message pictures.
    writeBitmap(QStringLiteral("program/SPLASH1.DAT"), 120, 90);
    SelectMessages(services_, {}, owner);
    EXPECT_EQ(boxes_.shownModals, std::vector<QString>{QStringLiteral("frmSelectSplash")});
}

}  // namespace
}  // namespace movara::selection
