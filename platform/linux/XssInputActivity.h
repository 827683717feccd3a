#pragma once
#include "platform/InputActivity.h"

// Xlib rather than xcb: Xlib reads these replies into memory we keep, xcb would hand
// each one over freshly allocated, every tick.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace movara::platform {

// Input seen through the X server: its idle time (the screen-saver extension) tells of
// any key press or pointer movement since the previous sample, a short tap included; the
// key map and the pointer's buttons tell of a key or button held down, which the idle
// time misses for keys that do not repeat (Shift, Ctrl). The connection is opened once.
class XssInputActivity final : public InputActivity {
public:
    explicit XssInputActivity(const Clock& clock);
    ~XssInputActivity() override;
    XssInputActivity(const XssInputActivity&) = delete;
    XssInputActivity& operator=(const XssInputActivity&) = delete;

    // Whether the X server named by DISPLAY gives its idle time; connects for the samples.
    bool offersIdleTime();
    Sample inputSincePreviousSample() override;

private:
    bool connect();
    void disconnect();
    bool keyOrButtonHeld();

    const Clock& clock_;
    Display* display_ = nullptr;
    Window root_ = 0;
    XScreenSaverInfo* info_ = nullptr;
    bool triedToConnect_ = false;
    bool started_ = false;
    double previousSampleAt_ = 0;  // monotonic seconds
    bool previousInput_ = false;   // the previous sample found input
};

}  // namespace movara::platform
