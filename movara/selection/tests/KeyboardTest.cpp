// Every selection dialog is usable from the keyboard alone: Tab visits its controls in
// the order they are laid out; and with a screen reader, which names every control.
#include <QApplication>
#include <QTest>

#include "movara/playback/StretchCatalogue.h"
#include "movara/selection/frmDirPicker.h"
#include "movara/selection/frmSelect.h"
#include "movara/selection/frmSelectSplash.h"
#include "movara/selection/frmSounds.h"
#include "movara/selection/tests/SelectionDialogFixture.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"
#include "testing/AccessibleControls.h"

namespace movara::selection {
namespace {

class KeyboardTest : public testing::SelectionDialogFixture {
protected:
    KeyboardTest() {
        playback::StretchEntry entry;
        entry.DisplayName = QStringLiteral("Neck Roll");
        entry.PlaySeconds = 20;
        entry.StretchNumber = 1;
        entry.PausePoint1 = 12;
        entry.PauseSeconds = 10;
        catalogue_.append(entry);
        writeBitmap(QStringLiteral("program/SPLASH1.DAT"), 40, 30);
    }
    // The controls that Tab reaches from the first one, once round.
    QStringList tabOrder() const {
        QStringList visited;
        QWidget* start = QApplication::focusWidget();
        for (QWidget* at = start; at && visited.size() < 40;) {
            // A box with arrows takes the focus in its own inner text field.
            QWidget* named = at->objectName().isEmpty() ? at->parentWidget() : at;
            visited << named->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (at == start)
                break;
        }
        return visited;
    }

    playback::StretchCatalogue catalogue_;
    platform::FakeSoundDevice device_;
    platform::FakeClock clock_;
    sound::SoundPlayer player_{device_, clock_, settings_, [] {
                               }};
};

TEST_F(KeyboardTest, TabVisitsEveryControlInTheOrderOfTheWindow) {
    const QStringList pair{"lstLeft", "cmdFromLeft", "cmdFromRight", "lstRight", "cmdUp", "cmdDown"};
    struct Case {
        std::function<std::unique_ptr<QDialog>()> make;
        QStringList expected;
    };
    const Case cases[] = {
        {[this] { return std::make_unique<frmSelect>(services_, catalogue_); },
         pair + QStringList{"cmdReset", "chkPause", "txtPause", "spinPause", "cmdOK", "cmdCancel"}},
        {[this] { return std::make_unique<frmSelectSplash>(services_, PlayBirdSong{}); },
         pair + QStringList{"cmdReset", "optShow", "cmdOK", "cmdCancel"}},
        {[this] { return std::make_unique<frmSounds>(services_, player_); },
         QStringList{"cmdBrowse", "lstLeft", "cmdFromLeft", "cmdFromRight", "cmdClear", "lstRight", "cmdUp", "cmdDown",
                     "cmdPlay", "cmdOK", "cmdCancel"}},
    };
    for (const Case& c : cases) {
        open(c.make());
        SCOPED_TRACE(dialog_->objectName().toStdString());
        QStringList visited = tabOrder();
        // Tab starts wherever the window put the focus; compare the round from its first control.
        visited =
            visited.mid(visited.indexOf(c.expected.front())) + visited.mid(0, visited.indexOf(c.expected.front()));
        EXPECT_EQ(visited, c.expected);
    }
}

TEST_F(KeyboardTest, AScreenReaderNamesEveryControlListRowAndPicture) {
    const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
        [this] { return std::make_unique<frmSelect>(services_, catalogue_); },
        // Its preview shows the first picture.
        [this] { return std::make_unique<frmSelectSplash>(services_, PlayBirdSong{}); },
        [this] { return std::make_unique<frmSounds>(services_, player_); },
        [this] { return std::make_unique<frmDirPicker>(lang_, fixture_.folder.path(), nullptr); },
    };
    for (const auto& make : dialogs) {
        open(make());
        SCOPED_TRACE(dialog_->objectName().toStdString());
        EXPECT_EQ(::movara::testing::UnnamedControls(*dialog_).toStdString(), "");
    }
}

}  // namespace
}  // namespace movara::selection
