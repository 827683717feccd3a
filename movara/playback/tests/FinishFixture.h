#pragma once
// What the finish, message-picture and next-break windows run on in a test: a program
// folder of its own, a clock that moves only when told, and a sound device that records.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "common/STR_LANG.h"
#include "movara/playback/FinishServices.h"
#include "movara/scheduler/BreakClock.h"
#include "movara/settings/Settings.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/FakeSoundDevice.h"
#include "testing/TempFolder.h"

namespace movara::playback {

class FinishFixture : public ::testing::Test {
protected:
    FinishFixture() {
        settings_.BirdSongsDirectory = birdsDir();
    }

    QString birdsDir() const {
        return folder_.programDir() + QStringLiteral("/BirdSongs");
    }
    // A picture of that size in the format given, under the name given.
    QString writePicture(const QString& relative, const char* format, QSize size = QSize(120, 80)) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, format);
        return folder_.write(relative, bytes);
    }
    // The message-picture order: image numbers, from position 1.
    void setOrder(std::initializer_list<int16_t> numbers) {
        settings_.SplashSequence.fill(0);
        std::copy(numbers.begin(), numbers.end(), settings_.SplashSequence.begin());
        settings_.SplashSequenceCount = static_cast<int16_t>(numbers.size());
    }
    void useLanguage() {
        lang_.addLine(QStringLiteral("nextstretchin"), QString(), QStringLiteral("Next stretch in"));
        lang_.addLine(QStringLiteral("minute"), QString(), QStringLiteral("minute."));
        lang_.addLine(QStringLiteral("minutes"), QString(), QStringLiteral("minutes."));
    }

    testing::TempFolder folder_;
    platform::FakeClock clock_;
    platform::FakeSoundDevice soundDevice_;
    platform::FakeMessageBoxes modal_;
    Settings settings_;
    int saves_ = 0;
    sound::SoundPlayer sound_{soundDevice_, clock_, settings_, [this] {
                                  ++saves_;
                              }};
    scheduler::BreakClock breakClock_{clock_, settings_};
    LangTable lang_;
    int openCommands_ = 0;
    FinishServices services_{lang_,
                             clock_,
                             settings_,
                             [this] { ++saves_; },
                             sound_,
                             modal_,
                             breakClock_,
                             folder_.programDir(),
                             [this] {
                                 ++openCommands_;
                             }};
    FinishState state_;
};

}  // namespace movara::playback
