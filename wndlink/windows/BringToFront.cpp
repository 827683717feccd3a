#include "wndlink/windows/BringToFront.h"

namespace wndlink {

namespace {

// Only the thread that owns the foreground may hand it on; while its input is attached
// to the calling thread, the raise activates the window in the foreground.
class ForegroundInputAttached {
public:
    ForegroundInputAttached()
        : foregroundThread_(GetWindowThreadProcessId(GetForegroundWindow(), nullptr)),
          callingThread_(GetCurrentThreadId()),
          attached_(foregroundThread_ != 0 && foregroundThread_ != callingThread_ &&
                    AttachThreadInput(foregroundThread_, callingThread_, TRUE)) {}
    ~ForegroundInputAttached() {
        if (attached_)
            AttachThreadInput(foregroundThread_, callingThread_, FALSE);
    }
    ForegroundInputAttached(const ForegroundInputAttached&) = delete;
    ForegroundInputAttached& operator=(const ForegroundInputAttached&) = delete;

private:
    DWORD foregroundThread_;
    DWORD callingThread_;
    bool attached_;
};

}  // namespace

bool BringToFront(HWND window) {
    // A null handle would stand for every window in the repaint request below.
    if (!IsWindow(window))
        return false;
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
        UpdateWindow(window);
    }
    if (!IsWindowVisible(window))
        ShowWindow(window, SW_SHOWNORMAL);
    {
        // Topmost first lifts it above every window; taking that away again leaves it
        // first among the ordinary ones.
        ForegroundInputAttached attached;
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return InvalidateRect(window, nullptr, TRUE) != FALSE;
}

}  // namespace wndlink
