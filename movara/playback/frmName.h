#pragma once
// The message-picture window: one picture of the user's order, or a bird with its song,
// for the picture's display time or until it is clicked.
#include <QDialog>

#include "movara/playback/FinishServices.h"

class QLabel;

namespace movara::playback {

class ClockTimer;

class frmName final : public QDialog {
public:
    // The display time of a picture that has none of its own.
    static constexpr int kStandardSeconds = 4;

    // displaySeconds: how long the picture stays up once it shows; 0 or less: kStandardSeconds.
    frmName(const FinishServices& services, int displaySeconds);

    // Shows the picture, the window sized to it (scaled down to fit the screen) and centred.
    // False when the file holds no picture that can be read.
    bool LoadPicture(const QString& path);
    // A bird picture: the song plays once the window shows, and the window stays up for it.
    void PlayBirdSong(const QString& file);

    // A click on the picture and Escape: the song stops and the window closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    FinishServices services_;
    QString songFile_;
    int displaySeconds_;
    bool firstShow_ = true;
    QLabel* pictName_;
    ClockTimer* tmrDone_;
};

// The message picture `imageName` (a name of ListMessageImages), shown modally with its
// own display time and, for a bird picture, its song. Nothing shows while message
// pictures are off or the order is empty, nor for an empty name or a file that holds no
// picture.
void ShowMessageImage(const FinishServices& services, const QString& imageName);

// A bird of the bird-song folder (`bird`: its picture, with the folder), shown modally
// while its song plays. Nothing shows, and nothing sounds, when the picture cannot be read.
void ShowBirdSong(const FinishServices& services, const QString& bird);

}  // namespace movara::playback
