#pragma once
// The window-finder library: finds the reminder's running copy by its window title,
// brings a window to the front, and closes the running copy. Loaded by file name at
// run time; only 8-bit strings and 32-bit window handles cross its boundary, and it
// keeps no state between calls.
#include <stdint.h>

// On Windows the functions use the system's own calling convention and are exported
// under their plain names (wndlink.def), as callers that declare them by name expect.
#if defined(_WIN32)
#define WNDLINK_EXPORT
#define WNDLINK_CALL __stdcall
#else
#define WNDLINK_EXPORT __attribute__((visibility("default")))
#define WNDLINK_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The first top-level window, top of the stacking order first, titled exactly "Movara"
// (hidden ones included); 0 when there is none. The folder has no influence on the result.
WNDLINK_EXPORT int32_t WNDLINK_CALL fnFindRunningApp(const char* folder);

// Restores a minimised window, shows a hidden one in its normal state, raises it above
// the ordinary windows (never leaving it always on top) and asks the window manager to
// activate it. Nonzero when the final repaint request succeeded; 0 for anything that is
// not a window.
WNDLINK_EXPORT int32_t WNDLINK_CALL fnShowWindow(int32_t window);

// Asks the running copy's window to close, then waits (at most about 10 seconds) until
// the window is gone and the program in folder ("movara", on Windows "movara.exe") is
// free. Always 0.
WNDLINK_EXPORT int32_t WNDLINK_CALL fnwndlink(const char* folder);

// The three functions as the caller resolves them by name.
typedef int32_t(WNDLINK_CALL* FindRunningAppFunction)(const char* folder);
typedef int32_t(WNDLINK_CALL* ShowWindowFunction)(int32_t window);
typedef int32_t(WNDLINK_CALL* WndlinkFunction)(const char* folder);

#ifdef __cplusplus
}
#endif
