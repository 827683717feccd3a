/*
 * Tests for frmSelect, the stretch order dialog. Its left list shows the catalogue's stretches and
 * its right list shows settings_.Sequence by stretch number, followed by a blank end row. A pause
 * box (txtPause with spinPause) shows and edits the selected stretch's pause. The fixture builds
 * the catalogue in memory and opens a fresh dialog per test or per case. Results are checked in
 * the lists, in settings_, in the catalogue, in the stored key and in the profile file read by
 * storedPause.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/ui/UpDown.h"
#include "movara/playback/StretchCatalogue.h"
#include "movara/selection/frmSelect.h"
#include "movara/selection/tests/SelectionDialogFixture.h"
#include "platform/ProfileFile.h"

namespace movara::selection {
namespace {

class SelectStretchesTest : public testing::SelectionDialogFixture {
protected:
    SelectStretchesTest() {
        // Exercise files 1, 3 and 5 installed; 5 has no pause points.
        add(1, "Neck Roll", 10);
        add(3, "Shoulder Shrug", 15);
        add(5, "Wrist Circles", 0);
        setOrder({});
    }
    void add(int number, const char* name, int pauseSeconds) {
        playback::StretchEntry entry;
        // The number is padded to two digits, so stretch 3 becomes STRTCH03.dat, matching the
        // STRTCH03.bmp preview written in a later test.
        entry.FileName = fixture_.folder.programDir() + QStringLiteral("/STRTCH%1.dat").arg(number, 2, 10, QChar(u'0'));
        entry.DisplayName = QString::fromLatin1(name);
        // A stretch with a nonzero play time can be offered. The last test sets every play time to
        // 0 to leave nothing to offer.
        entry.PlaySeconds = 20;
        entry.StretchNumber = static_cast<uint16_t>(number);
        // A pause point is set only when a pause is given, so stretch 5 cannot pause and its pause
        // box stays off.
        entry.PausePoint1 = pauseSeconds > 0 ? 12 : 0;
        // The default equals the starting pause, so Reset returns to the value given here.
        entry.PauseSeconds = entry.DefaultPauseSeconds = static_cast<uint16_t>(pauseSeconds);
        catalogue_.append(entry);
    }
    void setOrder(std::initializer_list<int16_t> numbers) {
        // Zeroing first makes slots past the given numbers read 0, and the count is the number
        // given.
        settings_.Sequence.fill(0);
        std::copy(numbers.begin(), numbers.end(), settings_.Sequence.begin());
        settings_.SequenceCount = static_cast<int16_t>(numbers.size());
    }
    void openSelect() {
        open(std::make_unique<frmSelect>(services_, catalogue_));
    }
    QLineEdit& pauseBox() const {
        return control<QLineEdit>(QStringLiteral("txtPause"));
    }
    void typePause(const QString& text) const {
        // The old text is deleted and the new text is sent as key presses, so the box receives it
        // the way it would receive typing.
        pauseBox().selectAll();
        QTest::keyClick(&pauseBox(), Qt::Key_Delete);
        QTest::keyClicks(&pauseBox(), text);
    }
    int storedPause(int stretchNumber) const {
        // The value is read back from the profile file's PauseAni section under the key Vuzuzev
        // followed by the stretch number. The result is -1 when no value is stored.
        return platform::OpenProfileFile(fixture_.storage.iniPath)
            ->readInt(QStringLiteral("PauseAni"), QStringLiteral("Vuzuzev%1").arg(stretchNumber), -1);
    }

    playback::StretchCatalogue catalogue_;
};

TEST_F(SelectStretchesTest, AddingWithTheEndEntrySelectedAppendsInTurnAndOnARowInsertsInFront) {
    openSelect();
    EXPECT_EQ(rows("lstLeft"), (QStringList{"Neck Roll", "Shoulder Shrug", "Wrist Circles"}));
    // Row 0 of an empty order is the blank end row, so each add appends.
    clickRow("lstRight", 0);
    for (int row = 0; row < 3; ++row) {
        clickRow("lstLeft", row);
        click("cmdFromLeft");
    }
    EXPECT_EQ(rows("lstRight"), (QStringList{"Neck Roll", "Shoulder Shrug", "Wrist Circles", ""}));
    EXPECT_EQ(list("lstRight").currentRow(), 3) << "the end entry stays selected";
    EXPECT_EQ(rows("lstLeft").size(), 3) << "the left list does not change";

    clickRow("lstRight", 0);
    // With Neck Roll selected, Wrist Circles is inserted in front of it and the new row becomes
    // selected.
    clickRow("lstLeft", 2);
    click("cmdFromLeft");
    EXPECT_EQ(rows("lstRight"), (QStringList{"Wrist Circles", "Neck Roll", "Shoulder Shrug", "Wrist Circles", ""}));
    EXPECT_EQ(list("lstRight").currentRow(), 0);

    // A double click acts as the arrow of its side.
    doubleClickRow("lstLeft", 1);
    EXPECT_EQ(rows("lstRight").front(), QStringLiteral("Shoulder Shrug"));
    doubleClickRow("lstRight", 0);
    EXPECT_EQ(rows("lstRight").front(), QStringLiteral("Wrist Circles"));
}

TEST_F(SelectStretchesTest, RemoveUpAndDownWorkOnTheSelectedRowAndDoNothingAtTheEnds) {
    struct Case {
        int selected;
        const char* button;
        QStringList expected;
        int selectedAfter;
    };
    const QStringList loaded{"Neck Roll", "Shoulder Shrug", ""};
    // Starting from the order {1, 3}, a button pressed on the end row, Up on the first row and
    // Down on the last stretch all change nothing. Moving a row takes the selection with it. After
    // a removal the selection stays on the same row number, which may then be the end row.
    const Case cases[] = {
        {2, "cmdFromRight", loaded, 2},
        {0, "cmdUp", loaded, 0},
        {1, "cmdDown", loaded, 1},
        {2, "cmdUp", loaded, 2},
        {2, "cmdDown", loaded, 2},
        {0, "cmdDown", {"Shoulder Shrug", "Neck Roll", ""}, 1},
        {1, "cmdUp", {"Shoulder Shrug", "Neck Roll", ""}, 0},
        {0, "cmdFromRight", {"Shoulder Shrug", ""}, 0},
        {1, "cmdFromRight", {"Neck Roll", ""}, 1},
    };
    setOrder({1, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on row " + std::to_string(c.selected));
        // A fresh dialog per case starts from the same stored order, since no case presses OK.
        openSelect();
        clickRow("lstRight", c.selected);
        click(c.button);
        EXPECT_EQ(rows("lstRight"), c.expected);
        EXPECT_EQ(list("lstRight").currentRow(), c.selectedAfter);
    }
}

TEST_F(SelectStretchesTest, AnEmptyOrderOnOkBecomesEveryInstalledStretch) {
    // Stretch 42 is not in the catalogue, so only stretch 3 is listed.
    setOrder({3, 42});  // 42 is no longer installed
    openSelect();
    EXPECT_EQ(rows("lstRight"), (QStringList{"Shoulder Shrug", ""}));
    clickRow("lstRight", 0);
    click("cmdFromRight");
    click("cmdOK");

    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The emptied order becomes every catalogue stretch in catalogue order: 1, 3, 5.
    EXPECT_EQ(settings_.SequenceCount, 3);
    EXPECT_EQ(std::vector<int16_t>(settings_.Sequence.begin(), settings_.Sequence.begin() + 4),
              (std::vector<int16_t>{1, 3, 5, 0}));
    // Stored keys count from 1, so Sequence2 holds the second number.
    EXPECT_EQ(fixture_.storedKey()[QStringLiteral("Sequence2")].dword, 3u);
    EXPECT_EQ(fixture_.storedKey()[QStringLiteral("Sequence4")].dword, 0u);
}

TEST_F(SelectStretchesTest, TheRowOfStretchThreeShowsItsOwnPreviewAndPauseAndSavesUnderItsNumber) {
    writeBitmap(QStringLiteral("program/STRTCH03.bmp"), 200, 100);
    openSelect();
    clickRow("lstLeft", 1);

    auto& preview = control<QLabel>(QStringLiteral("imgPreview"));
    ASSERT_TRUE(preview.isVisible());
    const QRect box = preview.parentWidget()->rect();
    // The 200×100 picture is scaled to the box width at half that height and centred vertically.
    EXPECT_EQ(preview.width(), box.width()) << "a wide picture takes the box's width";
    EXPECT_NEAR(preview.height(), box.width() / 2, 1) << "and keeps its proportions";
    EXPECT_NEAR(preview.y(), (box.height() - preview.height()) / 2, 1);
    EXPECT_EQ(pauseBox().text(), QStringLiteral("15"));
    EXPECT_TRUE(pauseBox().isEnabled());

    typePause(QStringLiteral("12abc"));
    // Stretch 1 has no preview picture; its own pause shows.
    clickRow("lstLeft", 0);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(pauseBox().text(), QStringLiteral("10"));
    clickRow("lstLeft", 1);
    // Letters typed after the digits are dropped, and a typed pause stays with its own stretch
    // while others are selected.
    EXPECT_EQ(pauseBox().text(), QStringLiteral("12"));
    click("cmdOK");

    // entry(2) is the second catalogue stretch, which is stretch 3.
    EXPECT_EQ(catalogue_.entry(2).PauseSeconds, 12);
    EXPECT_EQ(storedPause(3), 12);
    EXPECT_EQ(storedPause(1), 10);
    EXPECT_EQ(storedPause(5), -1) << "a stretch without pause points keeps no pause";
}

TEST_F(SelectStretchesTest, ThePauseBoxIsOffAndShowsNoughtForTheEndEntryAndAStretchThatCannotPause) {
    openSelect();
    for (const auto& [list, row] : {std::pair{"lstLeft", 2}, std::pair{"lstRight", 0}}) {
        SCOPED_TRACE(list);
        // Selecting pausable stretch 1 first means the box was enabled before each case turns it
        // off.
        clickRow("lstLeft", 0);
        clickRow(list, row);
        EXPECT_FALSE(pauseBox().isEnabled());
        EXPECT_FALSE(control<UpDown>(QStringLiteral("spinPause")).isEnabled());
        EXPECT_EQ(pauseBox().text(), QStringLiteral("0"));
    }
}

TEST_F(SelectStretchesTest, AStoredPauseLiesWithinWhatTheExercisesTake) {
    struct Case {
        const char* typed;
        int stored;
    };
    // Stored pauses are kept within 1 to 600. Larger values become 600, and zero, negative or
    // non-numeric text becomes 1.
    const Case cases[] = {{"600", 600}, {"601", 600}, {"99999999999", 600}, {"0", 1}, {"-5", 1}, {"abc", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        openSelect();
        clickRow("lstLeft", 0);
        typePause(QString::fromLatin1(c.typed));
        click("cmdOK");
        EXPECT_EQ(catalogue_.entry(1).PauseSeconds, c.stored);
        EXPECT_EQ(storedPause(1), c.stored);
    }
}

TEST_F(SelectStretchesTest, ResetRestoresTheDefaultPausesAndOrdersEveryStretch) {
    // The pause is changed away from its default so that Reset's restore can be seen.
    catalogue_.entry(2).PauseSeconds = 40;
    setOrder({3});
    openSelect();
    click("cmdReset");
    EXPECT_EQ(rows("lstRight"), (QStringList{"Neck Roll", "Shoulder Shrug", "Wrist Circles", ""}));
    clickRow("lstRight", 1);
    EXPECT_EQ(pauseBox().text(), QStringLiteral("15"));
}

TEST_F(SelectStretchesTest, CancelAfterEditsChangesNothing) {
    setOrder({1});
    settings_.UsePauses = true;
    openSelect();
    clickRow("lstLeft", 1);
    click("cmdFromLeft");
    typePause(QStringLiteral("30"));
    click("chkPause");
    click("cmdCancel");

    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    // After Cancel the order, the pause check and stretch 3's pause are all as before, and no
    // profile file was written.
    EXPECT_EQ(settings_.SequenceCount, 1);
    EXPECT_EQ(settings_.Sequence[1], 0);
    EXPECT_TRUE(settings_.UsePauses);
    EXPECT_EQ(catalogue_.entry(2).PauseSeconds, 15);
    EXPECT_FALSE(QFile::exists(fixture_.storage.iniPath));
}

TEST_F(SelectStretchesTest, WithoutAnyStretchToOfferTheDialogSaysSoInsteadOfOpening) {
    lang_.addLine(QStringLiteral("nostretches"), {}, QStringLiteral("Please choose at least one stretch."));
    for (int k = 1; k <= catalogue_.NumStretchesOnDisk(); ++k)
        catalogue_.entry(k).PlaySeconds = 0;
    QWidget owner;
    // With no play time left on any stretch, only the "nostretches" message appears and no dialog
    // opens.
    SelectStretches(services_, catalogue_, owner);
    ASSERT_EQ(boxes_.shownMessages.size(), 1u);
    EXPECT_EQ(boxes_.shownMessages.front().text, QStringLiteral("Please choose at least one stretch."));
    EXPECT_TRUE(boxes_.shownModals.empty());
}

}  // namespace
}  // namespace movara::selection
