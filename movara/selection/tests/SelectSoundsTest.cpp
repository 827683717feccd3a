/*
 * Tests for frmSounds, which lists the sound files of a folder on the left and keeps an ordered
 * list of chosen sounds on the right, ending in a blank row. OK writes that list to
 * settings_.SoundFiles and to storage. The fixture fills a Music folder with five sound files and
 * one text file. The SoundPlayer runs on a fake device and a fake clock, so Play and Cancel show
 * up as entries in device_.calls rather than as sound.
 */
#include <QFileDialog>
#include <QLabel>

#include "movara/selection/frmSounds.h"
#include "movara/selection/tests/SelectionDialogFixture.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"

namespace movara::selection {
namespace {

class SelectSoundsTest : public testing::SelectionDialogFixture {
protected:
    SelectSoundsTest() {
        music_ = fixture_.folder.path() + QStringLiteral("/Music");
        // notes.txt is not offered, which gives five rows. Z.MP3 checks that names sort without
        // regard to case.
        for (const char* name : {"b.wav", "a.mp3", "c.wma", "Z.MP3", "a.wav", "notes.txt"})
            fixture_.folder.write(QStringLiteral("Music/") + QString::fromLatin1(name), "sound");
        settings_.SoundDirectory = music_;
        setSounds({});
    }
    void setSounds(const QStringList& names) {
        // Every slot is reset first, so slots past the given names hold empty names with Loop off.
        settings_.SoundFiles.fill(SoundFile{});
        for (int i = 0; i < names.size(); ++i)
            settings_.SoundFiles[static_cast<size_t>(i)] = SoundFile{names[i], false};
    }
    QStringList savedSounds() const {
        QStringList names;
        for (const SoundFile& file : settings_.SoundFiles)
            names << file.Name;
        // Only trailing empty names are dropped, so the result is exactly the stored order.
        while (!names.isEmpty() && names.back().isEmpty())
            names.removeLast();
        return names;
    }
    frmSounds& openSounds() {
        open(std::make_unique<frmSounds>(services_, player_));
        // The cast holds because open has just stored this frmSounds in dialog_.
        return static_cast<frmSounds&>(*dialog_);
    }
    QString inMusic(const char* name) const {
        return music_ + QLatin1Char('/') + QString::fromLatin1(name);
    }

    QString music_;
    platform::FakeSoundDevice device_;
    platform::FakeClock clock_;
    // Members start in declaration order, so device_, clock_ and settings_ already exist when the
    // player is built. The empty lambda is a callback that does nothing.
    sound::SoundPlayer player_{device_, clock_, settings_, [] {
                               }};
};

TEST_F(SelectSoundsTest, TheFolderListsItsSoundsByKindThenByName) {
    settings_.SoundDirectory = music_ + QStringLiteral("/ ");
    frmSounds& dialog = openSounds();
    // The files are grouped by extension (mp3, wav, wma) and sorted by name within each group, so
    // a.mp3 comes before Z.MP3.
    EXPECT_EQ(rows("lstLeft"), (QStringList{"a.mp3", "Z.MP3", "a.wav", "b.wav", "c.wma"}));
    EXPECT_EQ(dialog.SoundFolder(), music_) << "blanks and a trailing separator are dropped";
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblDir")).text(), music_);
}

TEST_F(SelectSoundsTest, RemovingASoundRenumbersTheRestAndOkSavesThemLooped) {
    setSounds({inMusic("a.mp3"), inMusic("b.wav"), QStringLiteral("chime.wav")});
    openSounds();
    // Rows show only the file name, and a stored name with no folder is kept as it is.
    EXPECT_EQ(rows("lstRight"), (QStringList{"a.mp3", "b.wav", "chime.wav", ""}))
        << "every stored name keeps its row, with or without a folder";
    clickRow("lstRight", 1);
    click("cmdFromRight");
    // The third sound is now entry 2: a sound added after it takes entry 3.
    clickRow("lstRight", 2);
    clickRow("lstLeft", 4);
    // Row 2 is now the blank end row, so c.wma, the fifth left row, is appended.
    click("cmdFromLeft");
    click("cmdOK");

    EXPECT_EQ(savedSounds(), (QStringList{inMusic("a.mp3"), QStringLiteral("chime.wav"), inMusic("c.wma")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(settings_.SoundFiles[static_cast<size_t>(i)].Loop) << i;
    EXPECT_FALSE(settings_.SoundFiles[3].Loop);
    // Storage keys count from 1, so the third sound is SoundFile3 and SoundFile4 is left empty.
    EXPECT_EQ(fixture_.storedKey()[QStringLiteral("SoundFile3")].text, inMusic("c.wma"));
    EXPECT_EQ(fixture_.storedKey()[QStringLiteral("SoundFile4")].text, QString());
}

TEST_F(SelectSoundsTest, ClearingTheOrderSavesAnEmptyList) {
    setSounds({inMusic("a.mp3"), inMusic("b.wav")});
    openSounds();
    click("cmdClear");
    // Only the blank end row remains.
    EXPECT_EQ(rows("lstRight"), QStringList{""});
    click("cmdOK");
    EXPECT_TRUE(savedSounds().isEmpty());
}

TEST_F(SelectSoundsTest, TheOrderTakesSixtyFourSounds) {
    QStringList full;
    for (int i = 0; i < kMaxSoundFiles - 1; ++i)
        full << inMusic("a.mp3");
    setSounds(full);
    openSounds();
    clickRow("lstLeft", 1);
    click("cmdFromLeft");
    click("cmdFromLeft");
    // The list holds kMaxSoundFiles sounds plus the end row, so the second add is refused.
    EXPECT_EQ(list("lstRight").count(), kMaxSoundFiles + 1);
    click("cmdOK");
    EXPECT_EQ(savedSounds().size(), kMaxSoundFiles);
    // The added Z.MP3 went in front of the stored sounds.
    EXPECT_EQ(savedSounds().front(), inMusic("Z.MP3"));
}

TEST_F(SelectSoundsTest, BrowseShowsTheChosenFolderAndKeepsTheOrder) {
    fixture_.folder.write(QStringLiteral("More/d.wav"), "sound");
    setSounds({inMusic("a.mp3")});
    frmSounds& dialog = openSounds();

    boxes_.answerNextModal([](QDialog& picker) { picker.reject(); });
    click("cmdBrowse");
    // A rejected picker leaves the folder and its five rows as they were.
    EXPECT_EQ(dialog.SoundFolder(), music_);
    EXPECT_EQ(rows("lstLeft").size(), 5);

    const QString more = fixture_.folder.path() + QStringLiteral("/More");
    boxes_.answerNextModal([&](QDialog& picker) {
        auto& chooser = dynamic_cast<QFileDialog&>(picker);
        EXPECT_EQ(chooser.directory().absolutePath(), music_) << "the picker starts in the folder shown";
        chooser.setDirectory(more);
        picker.accept();
    });
    click("cmdBrowse");
    EXPECT_EQ(boxes_.shownModals.back(), QStringLiteral("frmDirPicker"));
    EXPECT_EQ(dialog.SoundFolder(), more);
    // The left list follows the new folder while the order keeps its sound.
    EXPECT_EQ(rows("lstLeft"), QStringList{"d.wav"});
    EXPECT_EQ(rows("lstRight"), (QStringList{"a.mp3", ""}));

    clickRow("lstRight", 1);
    click("cmdFromLeft");
    click("cmdOK");
    // A sound from the new folder is saved with its full path, and OK also stores the new folder.
    EXPECT_EQ(savedSounds(), (QStringList{inMusic("a.mp3"), more + QStringLiteral("/d.wav")}));
    EXPECT_EQ(settings_.SoundDirectory, more);
}

TEST_F(SelectSoundsTest, PlayPlaysTheSelectedFolderSoundOnceAndCancelStopsIt) {
    fixture_.folder.write(QStringLiteral("Empty/readme.txt"), "");
    settings_.SoundDirectory = fixture_.folder.path() + QStringLiteral("/Empty");
    openSounds();
    click("cmdPlay");
    // The Empty folder holds no sound, so there is no left row and Play does nothing.
    EXPECT_TRUE(device_.calls.isEmpty()) << "nothing selected on the left";

    static_cast<frmSounds&>(*dialog_).SetSoundPath(music_);
    // Row 3 of the Music folder is b.wav.
    clickRow("lstLeft", 3);
    click("cmdPlay");
    EXPECT_EQ(device_.calls, QStringList{QStringLiteral("play ") + inMusic("b.wav")});
    click("cmdCancel");
    EXPECT_EQ(device_.calls.back(), QStringLiteral("stop"));
    // Cancel stops playback and saves nothing.
    EXPECT_EQ(settings_.SoundFiles[0].Name, QString());
}

}  // namespace
}  // namespace movara::selection
