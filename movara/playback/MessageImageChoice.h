#pragma once
// The user's order of message pictures: which one comes next, and what showing one takes.
// Positions count from 1 in the order (SplashSequence); the order holds image numbers,
// which count from 1 in ListMessageImages.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace movara {
struct Settings;
}

namespace movara::playback {

// What the message-picture window needs for one image.
struct MessageImage {
    QString picturePath;
    QString songFile;    // a bird picture's song; empty for any other picture
    int displaySeconds;  // the image's own time; 0 or less: the window's standard time
};

// How long a bird picture stays up: one second beyond its song, so that the song ends
// before the picture closes; 5 seconds when the song cannot be read.
int BirdSongDisplaySeconds(int32_t songLengthMs);

class MessageImageChoice {
public:
    // The settings outlive the choice; saveSettings stores them.
    MessageImageChoice(Settings& settings, QString programDirectory, std::function<void()> saveSettings);

    // Moves CurrentImageSeq on to the next position of the order whose picture is on disk,
    // and saves it. Leaves it as it is when none is, after one round of the order at most.
    void NextMessageImage();
    // The finish window's choice of the picture that follows it: the next one, or the
    // first position when the saved one lies outside the images found. Saved.
    void ChooseImageAfterSession();
    // The bare name of the image at position CurrentImageSeq; empty when the position or
    // the number it holds lies outside the order or the images found.
    QString CurrentImageName() const;
    // The picture, song and display time of the message image of that name.
    MessageImage Describe(const QString& name) const;

private:
    QStringList images() const;
    QString imageAt(const QStringList& images, int position) const;
    QString pathOf(const QString& name) const;
    int orderCount() const;

    Settings& settings_;
    QString programDirectory_;
    std::function<void()> saveSettings_;
};

}  // namespace movara::playback
