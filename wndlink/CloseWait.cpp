#include "wndlink/CloseWait.h"

namespace wndlink {

void WaitUntilClosed(const CloseWaitProbes& probes) {
    for (;;) {
        if (!probes.windowExists() && !probes.programBusy())
            return;
        probes.pause();
        if (probes.secondsSinceStart() >= kCloseWaitLimitSeconds)
            return;
    }
}

}  // namespace wndlink
