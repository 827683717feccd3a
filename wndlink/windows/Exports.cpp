// The library's three exports over the Windows API; each call is complete in itself
// and every failure ends in the documented result.
#include "wndlink/wndlink.h"

#include "wndlink/CloseWait.h"
#include "wndlink/ProgramPath.h"
#include "wndlink/windows/BringToFront.h"
#include "wndlink/windows/FindTitleSought.h"
#include "wndlink/windows/ProgramFile.h"

#include <windows.h>

namespace {

// A copy that has not handled the close request by then does not respond (the system's
// own measure of a hung window); the wait that follows still watches it.
constexpr UINT kCloseRequestTimeoutMilliseconds = 5000;

// Window handles carry 32 significant bits on every Windows; 64-bit processes see them
// sign-extended.
HWND FromHandle(int32_t handle) {
    return reinterpret_cast<HWND>(static_cast<intptr_t>(handle));
}

int32_t ToHandle(HWND window) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(window));
}

}  // namespace

extern "C" {

int32_t WNDLINK_CALL fnFindRunningApp(const char* /*folder: the title alone decides*/) {
    return ToHandle(wndlink::FindTitleSought());
}

int32_t WNDLINK_CALL fnShowWindow(int32_t window) {
    return wndlink::BringToFront(FromHandle(window)) ? 1 : 0;
}

int32_t WNDLINK_CALL fnwndlink(const char* folder) {
    const auto programPath = wndlink::ProgramPath(folder, '\\', "movara.exe");
    if (!programPath)
        return 0;
    const HWND window = wndlink::FindTitleSought();
    if (!window)
        return 0;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, kCloseRequestTimeoutMilliseconds, &ignored);
    wndlink::WaitUntilClosed([window] { return IsWindow(window) != FALSE; },
                             [&] { return wndlink::ProgramFileBusy(*programPath); });
    return 0;
}

}  // extern "C"
