// The library's three exports. Each call opens its own connection to the display and
// keeps nothing afterwards; every failure ends in the documented result.
#include "wndlink/wndlink.h"

#include "wndlink/CloseWait.h"
#include "wndlink/ProgramPath.h"
#include "wndlink/TitleSought.h"
#include "wndlink/linux/ClientMessages.h"
#include "wndlink/linux/RunningProgram.h"
#include "wndlink/linux/ShowWindow.h"
#include "wndlink/linux/TopLevelWindows.h"
#include "wndlink/linux/WindowOwner.h"
#include "wndlink/linux/WindowTitle.h"
#include "wndlink/linux/XConnection.h"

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
    const auto programPath = wndlink::ProgramPath(folder, '/', "movara");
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

    wndlink::WaitUntilClosed([&] { return connection.windowExists(window); },
                             [&] { return wndlink::ProgramBusy(*programPath, owner); });
    return 0;
}

}  // extern "C"
