/*
 * HoldWhileBusy sets the waiting flag from one busy check. WaitEnded clears it and reports true
 * once, when busy turns false, and Forget drops it without reporting.
 */
#include "movara/scheduler/BreakWait.h"

namespace movara::scheduler {

BreakWait::BreakWait(const BusySources& sources, const Settings& settings) : sources_(sources), settings_(settings) {}

bool BreakWait::HoldWhileBusy() {
    waiting_ = busy();
    return waiting_;
}

bool BreakWait::WaitEnded() {
    if (!waiting_ || busy())
        return false;
    waiting_ = false;
    return true;
}

void BreakWait::Forget() {
    waiting_ = false;
}

bool BreakWait::busy() {
    // With WaitWhileBusy off nothing counts as busy, so a waiting break ends at the next
    // WaitEnded.
    if (!settings_.WaitWhileBusy)
        return false;
    // The cheapest question first; the scan of the running programs comes last.
    return sources_.fullscreen.activeWindowFullscreen() || sources_.doNotDisturb.on() ||
           (!settings_.BusyPrograms.isEmpty() && sources_.programs.anyRunning(settings_.BusyPrograms));
}

}  // namespace movara::scheduler
