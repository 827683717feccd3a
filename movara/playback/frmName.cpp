/*
 * Shows a message picture or a bird picture as a frameless modal dialog sized to the picture. The
 * free functions build the window on the stack, load the picture, and return without showing
 * anything if loading fails; otherwise they add the song for bird pictures and run the window
 * modally. The first show starts the closing timer and the song; a click, Escape or the timer ends
 * it.
 */
#include "movara/playback/frmName.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "movara/playback/ClockTimer.h"
#include "movara/playback/MessageImageChoice.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/MessageBoxes.h"

namespace movara::playback {

frmName::frmName(const FinishServices& services, int displaySeconds)
    : services_(services),
      displaySeconds_(displaySeconds > 0 ? displaySeconds : kStandardSeconds),
      pictName_(new QLabel(this)),
      tmrDone_(new ClockTimer(
          services.clock, [this] { accept(); }, this)) {
    setObjectName(QStringLiteral("frmName"));
    // No caption shown: the picture is the whole window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Movara"));
    pictName_->setObjectName(QStringLiteral("pictName"));
    pictName_->setAccessibleName(QStringLiteral("Message picture; click to close"));
    tmrDone_->setObjectName(QStringLiteral("tmrDone"));
    ApplyLanguage(services_.language, *this);
}

bool frmName::LoadPicture(const QString& path) {
    // Message pictures keep the names they have always had ("SPLASH1.DAT"): the content
    // tells the format.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QPixmap picture = QPixmap::fromImage(reader.read());
    if (picture.isNull())
        return false;
    // Only pictures larger than the available screen area shrink, keeping proportions: 3000x1000
    // in a 1920x1040 area becomes 1920x640; smaller ones keep their size.
    if (const QScreen* screen = ScreenOf(*this)) {
        const QSize room = screen->availableGeometry().size();
        if (picture.width() > room.width() || picture.height() > room.height())
            picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    pictName_->setPixmap(picture);
    pictName_->resize(picture.size());
    setFixedSize(picture.size());
    // Centred only after the size is fixed, since centring depends on it.
    CenterForm(*this);
    return true;
}

void frmName::PlayBirdSong(const QString& file) {
    songFile_ = file;
    // Replaces the display time given at construction, even for a message picture with its own.
    displaySeconds_ = BirdSongDisplaySeconds(services_.sound.MediaLengthMs(file));
}

void frmName::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Counted from the first show, not from an activation that a window manager may
    // never give, so that the window closes by itself in every case.
    if (!firstShow_)
        return;
    // Later shows neither restart the timer nor replay the song.
    firstShow_ = false;
    tmrDone_->start(displaySeconds_);
    if (!songFile_.isEmpty())
        services_.sound.PlaySoundFile(songFile_, false);
}

void frmName::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    reject();
}

void frmName::reject() {
    // The timer is stopped first so it cannot accept a dialog already rejected.
    tmrDone_->stop();
    services_.sound.StopSound();
    QDialog::reject();
}

void ShowMessageImage(const FinishServices& services, const QString& imageName) {
    const Settings& settings = services.settings;
    if (!settings.ShowMessages || settings.SplashSequenceCount < 1 || imageName.isEmpty())
        return;
    const MessageImage image =
        MessageImageChoice(services.settings, services.programDirectory, services.saveSettings).Describe(imageName);
    frmName window(services, image.displaySeconds);
    if (!window.LoadPicture(image.picturePath))
        return;
    if (!image.songFile.isEmpty())
        window.PlayBirdSong(image.songFile);
    services.messageBoxes.runModal(window);
}

void ShowBirdSong(const FinishServices& services, const QString& bird) {
    const QString song = SoundFileFor(bird);
    // The 0 is overwritten by PlayBirdSong once the picture loads.
    frmName window(services, 0);
    // The picture is found from the song's file name, not from bird directly.
    if (!window.LoadPicture(PictureFileFor(song)))
        return;
    window.PlayBirdSong(song);
    services.messageBoxes.runModal(window);
}

}  // namespace movara::playback
