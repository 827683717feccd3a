#include "platform/linux/XssInputActivity.h"

#include <algorithm>
#include <iterator>

namespace movara::platform {

XssInputActivity::XssInputActivity(const Clock& clock) : clock_(clock) {}

XssInputActivity::~XssInputActivity() {
    disconnect();
}

bool XssInputActivity::offersIdleTime() {
    // Tried once: without a display now, the program has none to run on either.
    if (!triedToConnect_) {
        triedToConnect_ = true;
        connect();
    }
    return info_ != nullptr;
}

bool XssInputActivity::connect() {
    display_ = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (display_ && XScreenSaverQueryExtension(display_, &eventBase, &errorBase)) {
        root_ = DefaultRootWindow(display_);
        info_ = XScreenSaverAllocInfo();
    }
    if (!info_)
        disconnect();
    return info_ != nullptr;
}

void XssInputActivity::disconnect() {
    if (info_)
        XFree(info_);
    if (display_)
        XCloseDisplay(display_);
    info_ = nullptr;
    display_ = nullptr;
}

bool XssInputActivity::keyOrButtonHeld() {
    char keys[32] = {};
    XQueryKeymap(display_, keys);
    if (std::any_of(std::begin(keys), std::end(keys), [](char bits) { return bits != 0; }))
        return true;
    Window rootReturn = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int state = 0;
    XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &windowX, &windowY, &state);
    return (state & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask)) != 0;
}

InputActivity::Sample XssInputActivity::inputSincePreviousSample() {
    if (!started_) {
        started_ = true;
        if (!offersIdleTime())
            return Sample::CannotTell;
        previousSampleAt_ = clock_.monotonicSeconds();
        return Sample::NoInput;
    }
    if (!info_)
        return Sample::CannotTell;
    if (!XScreenSaverQueryInfo(display_, root_, info_))
        return Sample::CannotTell;
    const double now = clock_.monotonicSeconds();
    const double sinceSampleMs = (now - previousSampleAt_) * 1000.0;
    previousSampleAt_ = now;
    // The idle time restarts with every key press and pointer movement, so one shorter
    // than the time since the previous sample means input came in between.
    // A key or button held down since then (a held Shift repeats nothing) was pressed
    // while input was coming in: after a sample without input, none can be held, and the
    // two further questions to the X server are spared while the user is away.
    const bool input = static_cast<double>(info_->idle) < sinceSampleMs || (previousInput_ && keyOrButtonHeld());
    previousInput_ = input;
    return input ? Sample::Input : Sample::NoInput;
}

}  // namespace movara::platform
