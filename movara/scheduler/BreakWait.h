#pragma once
// A break that falls due while the user is busy (a full-screen window such as a
// presentation or a film, a listed program such as a video call, the desktop's
// do-not-disturb) waits, and is asked for as soon as that ends. The wait is no answer: it
// records nothing, and however long it lasts, one prompt comes after it.
#include "movara/settings/Settings.h"
#include "platform/DoNotDisturb.h"
#include "platform/FullscreenWindow.h"
#include "platform/RunningPrograms.h"

namespace movara::scheduler {

// What tells that the user is busy; all of it outlives the wait.
struct BusySources {
    platform::FullscreenWindow& fullscreen;
    platform::RunningPrograms& programs;
    platform::DoNotDisturb& doNotDisturb;
};

class BreakWait {
public:
    // The settings give WaitWhileBusy and BusyPrograms; both outlive the wait.
    BreakWait(const BusySources& sources, const Settings& settings);

    // The break timer found the break due. True when it waits instead of asking now. The
    // sources are asked only here and in WaitEnded, never while the countdown just runs.
    bool HoldWhileBusy();
    // The activity timer's look at a waiting break: true once the user is no longer busy
    // (or the options stopped breaks from waiting); the break is then asked for at once.
    bool WaitEnded();
    // A new countdown took the waiting break's place.
    void Forget();

private:
    bool busy();

    BusySources sources_;
    const Settings& settings_;
    bool waiting_ = false;
};

}  // namespace movara::scheduler
