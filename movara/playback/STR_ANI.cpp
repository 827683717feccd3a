/*
 * Shows the user's exercises one at a time. NextStretch walks the stretch order in Settings to the
 * next playable catalogue entry and extracts its animation to a temporary file. ShowStretch either
 * presents that file or, when the posture changes, shows a stand/sit notice and keeps the file in
 * announcedFile_. The notice ends only through endPostureWait, called from StepPostureWait on
 * session ticks, from NextStretch, ShowStretch or ResetPlayer. Temporary files move from
 * lastExtracted_ (made, not shown) to announcedFile_ (behind the notice) to extractedFile_ (on
 * screen), and each path is removed once it leaves that chain.
 */
#include "movara/playback/STR_ANI.h"

#include <QFile>
#include <algorithm>
#include <utility>

#include "common/ContentFiles.h"
#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"
#include "movara/playback/BusyPointer.h"
#include "movara/playback/StretchFile.h"

namespace movara::playback {

namespace {

// Shared by the stand/sit notice and the no-stretches notice: the language table's text for key,
// preceded by three CRLF line breaks.
QString NoticeText(const LangTable& lang, const char* key) {
    return QString::fromLatin1(CRLF).repeated(3) + GetLangText(lang, QString::fromLatin1(key));
}

}  // namespace

StretchPlayer::StretchPlayer(Services services) : services_(std::move(services)) {}

// The device is closed before the on-screen file is removed, so the file is not removed while the
// device has it open.
StretchPlayer::~StretchPlayer() {
    services_.animation.close();
    if (!extractedFile_.isEmpty())
        QFile::remove(extractedFile_);
    discardUnshown(lastExtracted_);
}

// Index 0, which indexOfNumber gives for an unknown number, is refused. Standing exercises count
// only when ShowStanding allows them.
bool StretchPlayer::playable(int index) const {
    const StretchEntry& entry = services_.catalogue.entry(index);
    return index > 0 && Exist(entry.FileName.trimmed()) && (services_.settings.ShowStanding || !entry.Standing);
}

QString StretchPlayer::NextStretch(int step, int& index) {
    // A step during the stand/sit notice, either way, only ends it and shows the exercise
    // it announced; no second exercise is looked for meanwhile. (The notice disables cmdPrev.)
    if (postureWait_) {
        endPostureWait(Announced::Show);
        return {};
    }
    Settings& settings = services_.settings;
    // Clamping a damaged stored count keeps Sequence[pos - 1] below inside its kMaxSequence slots.
    const int count = std::clamp<int>(settings.SequenceCount, 0, kMaxSequence);
    if (count == 0)
        return {};
    // Held until this method returns, including the extraction.
    const BusyPointer busy;
    const int start = settings.CurrentSeq;
    int pos = start;
    index = 0;
    // One round of the order at most, also when a damaged CurrentSeq lies outside it.
    for (int tried = 0; tried < count; ++tried) {
        // Wraps around the order: with count 5, step +1 takes pos 5 to 1, and step -1 takes pos 1
        // to 5.
        pos += step;
        if (pos > count)
            pos = 1;
        else if (pos < 1)
            pos = count;
        if (pos == start && currentStretch_ == pos)
            return {};
        // Sequence holds stretch numbers. A number with no installed file maps to 0, which
        // playable refuses, so the walk moves on.
        const int candidate = services_.catalogue.indexOfNumber(settings.Sequence[static_cast<size_t>(pos - 1)]);
        if (playable(candidate)) {
            index = candidate;
            // The position is stored and saved before extraction, so it is kept even when
            // ExtractAnimation fails and empty is returned.
            settings.CurrentSeq = static_cast<int16_t>(pos);
            services_.saveSettings();
            // An earlier file this method made that ShowStretch never took is removed before its
            // path is overwritten.
            discardUnshown(lastExtracted_);
            lastExtracted_ = ExtractAnimation(services_.catalogue.entry(candidate).FileName.trimmed());
            return lastExtracted_;
        }
        // Coming back to start ends the round. A start outside 1 … count is never met again, so
        // the tried counter ends the loop instead.
        if (pos == start)
            break;
    }
    return {};
}

void StretchPlayer::discardUnshown(const QString& animationFile) {
    // Only a file this player extracted and never showed; the one on screen and the one a
    // stand/sit notice announces stay.
    if (!animationFile.isEmpty() && animationFile == lastExtracted_ && animationFile != extractedFile_ &&
        animationFile != announcedFile_) {
        QFile::remove(animationFile);
        // Clearing the path keeps a later call from removing it a second time.
        lastExtracted_.clear();
    }
}

void StretchPlayer::ShowStretch(int index, const QString& animationFile) {
    // Set on every call, even when nothing new is shown, so the current stretch's time restarts
    // from here.
    stretchStart_ = services_.clock.secondsSinceMidnight();
    // Same exercise as on screen, no file, or a missing file: the screen stays as it is, and the
    // unused file is removed if this player made it.
    if (index == currentStretch_ || animationFile.isEmpty() || !Exist(animationFile)) {
        discardUnshown(animationFile);
        return;
    }
    if (postureWait_)
        endPostureWait(Announced::Drop);  // another exercise takes the announced one's place
    currentStretch_ = index;
    voiceFile_.clear();
    // Closed before the session check, so an ended session leaves no animation playing.
    CloseAnimation();
    if (!services_.view.IsInSession()) {
        discardUnshown(animationFile);
        return;
    }
    const bool standing = services_.catalogue.entry(index).Standing;
    // Only a change of posture can bring the notice, and only when ShowPostureChange accepts
    // StandingSeconds. The file then waits in announcedFile_ until endPostureWait shows or drops
    // it.
    if (standing != currentPosture_ && ShowPostureChange(standing)) {
        announcedFile_ = animationFile;
        return;
    }
    presentStretch(animationFile);
}

// Called by ShowStretch and endPostureWait. It relies on currentStretch_ already holding the
// exercise's index.
void StretchPlayer::presentStretch(const QString& animationFile) {
    const StretchEntry& entry = services_.catalogue.entry(currentStretch_);
    OpenAnimation(animationFile);
    services_.view.setInfo(entry.Description);
    services_.view.setTitle(entry.DisplayName);
    // The previous on-screen file is removed only after the new one is opened, and never when it
    // is the same path.
    if (!extractedFile_.isEmpty() && extractedFile_ != animationFile)
        QFile::remove(extractedFile_);
    extractedFile_ = animationFile;
    lastExtracted_.clear();
    // Remembered for the next ShowStretch, which compares against it to decide on a notice.
    currentPosture_ = entry.Standing;
    ResumeAnimation();

    const Settings& settings = services_.settings;
    if (settings.VoiceInstruction && settings.Sound != 2) {
        const QString exercise = entry.FileName.trimmed();
        // The voice file is the exercise file with its last three characters replaced:
        // STRTCH07.dat gives STRTCH07.wav, in any letter case. An empty result is taken as no
        // voice file.
        const QString voice = FileInAnyCase(exercise.left(exercise.size() - 3) + QStringLiteral("wav"));
        if (!voice.isEmpty()) {
            services_.sound.PlaySoundFile(voice, false);
            voiceFile_ = voice;
        } else {
            // With no voice for this exercise, any sound still playing is stopped.
            services_.sound.StopSound();
        }
    }
}

bool StretchPlayer::ShowPostureChange(bool standing) {
    const int seconds = services_.settings.StandingSeconds;
    // Outside 1 … 60 seconds no notice is shown, and ShowStretch presents the exercise at once.
    if (seconds < 1 || seconds > 60)
        return false;
    StretchView& view = services_.view;
    view.showNotice(NoticeText(services_.lang, standing ? "PleaseStand" : "PleaseSit"));
    view.setAnimationVisible(false);
    // Prev is off because a step either way only ends the notice. Next stays on as the way to cut
    // the wait short.
    view.setPrevEnabled(false);
    view.setNextEnabled(true);
    // No waiting here: the session step reads the deadline, so timer ticks and clicks
    // during the notice never run inside it. Monotonic, so midnight neither ends nor
    // lengthens the notice.
    postureWait_ = true;
    postureDeadline_ = services_.clock.monotonicSeconds() + seconds;
    return true;
}

bool StretchPlayer::StepPostureWait() {
    if (!postureWait_)
        return false;
    // An ended session drops the announced exercise, and a reached deadline shows it. True is
    // returned on the tick that ends the notice too.
    if (!services_.view.IsInSession())
        endPostureWait(Announced::Drop);
    else if (services_.clock.monotonicSeconds() >= postureDeadline_)
        endPostureWait(Announced::Show);
    return true;
}

void StretchPlayer::endPostureWait(Announced announced) {
    postureWait_ = false;
    StretchView& view = services_.view;
    view.setPrevEnabled(true);
    view.hideNotice();
    view.setAnimationVisible(true);
    view.repaintWindow();
    // announcedFile_ is emptied before presenting or discarding. discardUnshown therefore no
    // longer spares this path, and a dropped file is removed.
    const QString file = std::exchange(announcedFile_, QString());
    // Show in an ended session falls back to dropping the file.
    if (announced == Announced::Show && view.IsInSession()) {
        // The exercise's time starts when its animation appears, not with the notice.
        stretchStart_ = services_.clock.secondsSinceMidnight();
        presentStretch(file);
    } else {
        discardUnshown(file);
    }
}

void StretchPlayer::ShowNoStretches() {
    services_.view.showNotice(NoticeText(services_.lang, "ToSelectStretches"));
    services_.view.setAnimationVisible(false);
}

void StretchPlayer::ResetPlayer() {
    if (postureWait_)
        endPostureWait(Announced::Drop);
    // With currentStretch_ at 0, the next ShowStretch never matches the old index, so the same
    // exercise can be shown again.
    currentStretch_ = 0;
    CloseAnimation();
}

void StretchPlayer::ResetPosture() {
    // Sitting is assumed, so a standing exercise shown next brings the stand-up notice.
    currentPosture_ = false;
}

void StretchPlayer::OpenAnimation(const QString& file) {
    // Both fields change only when the device opens the file. On failure, ResumeAnimation reopens
    // the previous file.
    if (services_.animation.open(file, services_.view.picAni())) {
        animationClosed_ = false;
        animationFile_ = file;
    }
}

void StretchPlayer::CloseAnimation() {
    services_.animation.close();
    animationClosed_ = true;
    services_.view.ClearHold();
    services_.view.setAnimationVisible(false);
    // Cleared so ResumeAnimation does not replay the earlier instruction.
    voiceFile_.clear();
}

void StretchPlayer::StopAnimation() {
    services_.animation.stop();
    CloseAnimation();
}

void StretchPlayer::ResumeAnimation() {
    // Nothing plays while the notice shows. endPostureWait brings the animation back through
    // presentStretch.
    if (postureWait_)
        return;
    services_.view.setAnimationVisible(true);
    if (animationClosed_ && !animationFile_.isEmpty())
        OpenAnimation(animationFile_);
    services_.view.ClearHold();
    services_.animation.play();
    const Settings& settings = services_.settings;
    // The instruction is started again on each resume, under the same settings check as
    // presentStretch.
    if (!voiceFile_.isEmpty() && settings.VoiceInstruction && settings.Sound != 2)
        services_.sound.PlaySoundFile(voiceFile_, false);
}

// Pause and play touch only the device, not visibility, hold clock or voice.
void StretchPlayer::HoldAnimation() {
    services_.animation.pause();
}

void StretchPlayer::ReleaseAnimation() {
    services_.animation.play();
}

int32_t StretchPlayer::AnimationFrame() const {
    return services_.animation.frame();
}

}  // namespace movara::playback
