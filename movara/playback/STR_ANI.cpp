#include "playback/STR_ANI.h"

#include "STR_LANG.h"
#include "UtilityLibrary.h"
#include "playback/StretchFile.h"

#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

namespace movara::playback {

namespace {

// How often the stand/sit wait looks at the clock and the session.
constexpr int kPostureCheckMs = 100;

bool FileExists(const QString& path) {
    return Exist(QFile::encodeName(path.trimmed()).toStdString());
}

QString NoticeText(const LangTable& lang, const char* key) {
    return QString::fromLatin1(CRLF).repeated(3) + GetLangText(lang, QString::fromLatin1(key));
}

// The hourglass pointer while an exercise is looked for and extracted.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

StretchPlayer::StretchPlayer(Parts parts) : parts_(std::move(parts)) {}

StretchPlayer::~StretchPlayer() {
    parts_.animation.close();
    if (!extractedFile_.isEmpty())
        QFile::remove(extractedFile_);
    discardUnshown(lastExtracted_);
}

bool StretchPlayer::playable(int index) const {
    const StretchEntry& entry = parts_.catalogue.entry(index);
    return index > 0 && FileExists(entry.FileName) && (parts_.settings.ShowStanding || !entry.Standing);
}

QString StretchPlayer::NextStretch(int step, int& index) {
    if (step > 0 && postureWait_) {
        endPostureWait();
        return {};
    }
    Settings& settings = parts_.settings;
    const int count = std::clamp<int>(settings.SequenceCount, 0, kMaxSequence);
    if (count == 0)
        return {};
    const BusyPointer busy;
    const int start = settings.CurrentSeq;
    int pos = start;
    index = 0;
    // One round of the order at most, also when a damaged CurrentSeq lies outside it.
    for (int tried = 0; tried < count; ++tried) {
        pos += step;
        if (pos > count)
            pos = 1;
        else if (pos < 1)
            pos = count;
        if (pos == start && currentStretch_ == pos)
            return {};
        const int candidate = parts_.catalogue.indexOfNumber(settings.Sequence[static_cast<size_t>(pos - 1)]);
        if (playable(candidate)) {
            index = candidate;
            settings.CurrentSeq = static_cast<int16_t>(pos);
            parts_.saveSettings();
            discardUnshown(lastExtracted_);
            lastExtracted_ = ExtractAnimation(parts_.catalogue.entry(candidate).FileName.trimmed());
            return lastExtracted_;
        }
        if (pos == start)
            break;
    }
    return {};
}

void StretchPlayer::discardUnshown(const QString& animationFile) {
    // Only a file this player extracted and never showed; the one on screen stays.
    if (!animationFile.isEmpty() && animationFile == lastExtracted_ && animationFile != extractedFile_) {
        QFile::remove(animationFile);
        lastExtracted_.clear();
    }
}

void StretchPlayer::ShowStretch(int index, const QString& animationFile) {
    stretchStart_ = parts_.clock.secondsSinceMidnight();
    if (index == currentStretch_ || animationFile.isEmpty() || !FileExists(animationFile)) {
        discardUnshown(animationFile);
        return;
    }
    currentStretch_ = index;
    voiceFile_.clear();
    CloseAnimation();
    const StretchEntry& entry = parts_.catalogue.entry(index);
    if (entry.Standing != currentPosture_) {
        ShowPostureChange(entry.Standing);
        // The exercise's time starts when its animation appears, not with the notice.
        stretchStart_ = parts_.clock.secondsSinceMidnight();
    }
    if (!parts_.view.IsInSession()) {
        discardUnshown(animationFile);
        return;
    }
    OpenAnimation(animationFile);
    parts_.view.setInfo(entry.Description);
    parts_.view.setTitle(entry.DisplayName);
    if (!extractedFile_.isEmpty() && extractedFile_ != animationFile)
        QFile::remove(extractedFile_);
    extractedFile_ = animationFile;
    lastExtracted_.clear();
    currentPosture_ = entry.Standing;
    ResumeAnimation();

    const Settings& settings = parts_.settings;
    if (settings.VoiceInstruction && settings.Sound != 2) {
        const QString exercise = entry.FileName.trimmed();
        const QString voice = exercise.left(exercise.size() - 3) + QStringLiteral("wav");
        if (FileExists(voice)) {
            parts_.sound.PlaySoundFile(voice, false);
            voiceFile_ = voice;
        } else {
            parts_.sound.StopSound();
        }
    }
}

void StretchPlayer::ShowPostureChange(bool standing) {
    const int seconds = parts_.settings.StandingSeconds;
    if (seconds < 1 || seconds > 60)
        return;
    StretchView& view = parts_.view;
    view.showNotice(NoticeText(parts_.lang, standing ? "PleaseStand" : "PleaseSit"));
    view.setAnimationVisible(false);
    view.setPrevEnabled(false);
    view.setNextEnabled(true);
    postureWait_ = true;

    // Window events (timers, clicks) run during the wait; a timer wakes it to look at
    // the clock, and cmdNext or the session's end finish it early.
    const double t0 = parts_.clock.secondsSinceMidnight() - 0.01;
    QEventLoop loop;
    postureLoop_ = &loop;
    const auto waiting = [&] {
        const double now = parts_.clock.secondsSinceMidnight();
        if (now < t0)
            return false;  // midnight passed: the wait ends rather than counting a whole day
        return now - t0 <= seconds && postureWait_ && view.IsInSession();
    };
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!waiting())
            loop.quit();
    });
    check.start(kPostureCheckMs);
    if (waiting())
        loop.exec();

    view.setPrevEnabled(true);
    view.hideNotice();
    view.setAnimationVisible(true);
    view.repaintWindow();
    postureWait_ = false;
}

void StretchPlayer::endPostureWait() {
    postureWait_ = false;
    if (postureLoop_)
        postureLoop_->quit();
}

void StretchPlayer::ShowNoStretches() {
    parts_.view.showNotice(NoticeText(parts_.lang, "ToSelectStretches"));
    parts_.view.setAnimationVisible(false);
}

void StretchPlayer::ResetPlayer() {
    currentStretch_ = 0;
    CloseAnimation();
}

void StretchPlayer::ResetPosture() {
    currentPosture_ = false;
}

void StretchPlayer::OpenAnimation(const QString& file) {
    if (parts_.animation.open(file, parts_.view.picAni())) {
        animationClosed_ = false;
        animationFile_ = file;
    }
}

void StretchPlayer::CloseAnimation() {
    parts_.animation.close();
    animationClosed_ = true;
    parts_.view.ClearHold();
    parts_.view.setAnimationVisible(false);
    voiceFile_.clear();
}

void StretchPlayer::StopAnimation() {
    parts_.animation.stop();
    CloseAnimation();
}

void StretchPlayer::ResumeAnimation() {
    if (postureWait_)
        return;
    parts_.view.setAnimationVisible(true);
    if (animationClosed_ && !animationFile_.isEmpty())
        OpenAnimation(animationFile_);
    parts_.view.ClearHold();
    parts_.animation.play();
    const Settings& settings = parts_.settings;
    if (!voiceFile_.isEmpty() && settings.VoiceInstruction && settings.Sound != 2)
        parts_.sound.PlaySoundFile(voiceFile_, false);
}

void StretchPlayer::HoldAnimation() {
    parts_.animation.pause();
}

void StretchPlayer::ReleaseAnimation() {
    parts_.animation.play();
}

int32_t StretchPlayer::AnimationFrame() const {
    return parts_.animation.frame();
}

}  // namespace movara::playback
