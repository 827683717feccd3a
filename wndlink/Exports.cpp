// The library's three exports. Each call opens its own connection to the display and
// keeps nothing afterwards; every failure ends in the documented result.
#include "wndlink/wndlink.h"

#include "wndlink/ClientMessages.h"
#include "wndlink/CloseWait.h"
#include "wndlink/RunningProgram.h"
#include "wndlink/ShowWindow.h"
#include "wndlink/TopLevelWindows.h"
#include "wndlink/WindowOwner.h"
#include "wndlink/WindowTitle.h"
#include "wndlink/XConnection.h"

#include <chrono>
#include <thread>

namespace {

Window FindTitleSought(wndlink::XConnection& connection) {
    for (Window window : wndlink::TopLevelWindows(connection))
        if (wndlink::IsTitleSought(wndlink::WindowTitle(connection, window)))
            return window;
    return None;
}

// Window ids are 29-bit values on the wire, so they fit the 32-bit handle unchanged.
Window FromHandle(int32_t handle) {
    return static_cast<Window>(static_cast<uint32_t>(handle));
}

int32_t ToHandle(Window window) {
    return static_cast<int32_t>(window);
}

}  // namespace

extern "C" {

int32_t fnFindRunningApp(const char* /*folder: the title alone decides*/) {
    wndlink::XConnection connection;
    if (!connection.isOpen())
        return 0;
    return ToHandle(FindTitleSought(connection));
}

int32_t fnShowWindow(int32_t window) {
    wndlink::XConnection connection;
    if (!connection.isOpen())
        return 0;
    return wndlink::ShowWindow(connection, FromHandle(window)) ? 1 : 0;
}

int32_t fnwndlink(const char* folder) {
    const auto programPath = wndlink::ProgramPath(folder);
    if (!programPath)
        return 0;
    wndlink::XConnection connection;
    if (!connection.isOpen())
        return 0;
    const Window window = FindTitleSought(connection);
    if (window == None)
        return 0;
    const pid_t owner = wndlink::WindowOwner(connection, window);
    wndlink::SendDeleteWindow(connection, window);
    XFlush(connection.display());

    const auto start = std::chrono::steady_clock::now();
    wndlink::WaitUntilClosed({
        .windowExists = [&] { return connection.windowExists(window); },
        .programBusy = [&] { return wndlink::ProgramBusy(*programPath, owner); },
        .pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(wndlink::kCloseWaitPauseMilliseconds)); },
        .secondsSinceStart =
            [&] {
                const auto elapsed = std::chrono::steady_clock::now() - start;
                return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
            },
    });
    return 0;
}

}  // extern "C"
