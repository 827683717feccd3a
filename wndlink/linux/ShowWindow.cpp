/*
 * Brings a window back to the front. An unmapped window that is not iconic first gets its hints
 * reset to the normal state and loses always-on-top, and then it is mapped. Under a window
 * manager, two requests follow to drop always-on-top and to activate the window. Then it is
 * raised, and a checked repaint request gives the result.
 */
#include "wndlink/linux/ShowWindow.h"

#include "wndlink/linux/ClientMessages.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace wndlink {

namespace {

// _NET_WM_STATE actions and the source of an activation: a pager, on the user's
// behalf, so that focus-stealing prevention lets it through.
constexpr long kRemoveState = 0;
constexpr long kSourcePager = 2;

bool IsMinimised(XConnection& connection, Window window) {
    // WM_STATE's first item is the window manager's record of the client's state; a window it
    // never managed has none and counts as not minimised.
    const auto state = connection.cardinals(window, connection.atom("WM_STATE"), 1);
    return !state.empty() && state.front() == IconicState;
}

// A hidden window's own settings decide how it comes back: normal, never always on top.
void PrepareHiddenWindow(XConnection& connection, Window window) {
    Display* display = connection.display();
    XWMHints* hints = XGetWMHints(display, window);
    XWMHints normal{};
    // Without existing hints a zeroed set is used, so only the state hint ends up set; existing
    // hints keep their other fields.
    XWMHints* updated = hints ? hints : &normal;
    updated->flags |= StateHint;
    updated->initial_state = NormalState;
    XSetWMHints(display, window, updated);
    if (hints)
        XFree(hints);

    const Atom netWmState = connection.atom("_NET_WM_STATE");
    auto states = connection.cardinals(window, netWmState);
    const auto above = connection.atom("_NET_WM_STATE_ABOVE");
    // The list is written back only when an above entry was removed, and other states stay as they
    // were.
    const auto kept = std::remove(states.begin(), states.end(), above);
    if (kept != states.end()) {
        states.erase(kept, states.end());
        XChangeProperty(display, window, netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    }
}

}  // namespace

bool ShowWindow(XConnection& connection, Window window) {
    XWindowAttributes attributes;
    if (!connection.windowExists(window, &attributes))
        return false;
    Display* display = connection.display();

    if (attributes.map_state == IsUnmapped) {
        if (!IsMinimised(connection, window))
            PrepareHiddenWindow(connection, window);
        XMapWindow(display, window);
    }
    if (connection.windowManager() != None) {
        const long above = static_cast<long>(connection.atom("_NET_WM_STATE_ABOVE"));
        SendToWindowManager(connection, window, "_NET_WM_STATE", {kRemoveState, above, 0, kSourcePager, 0});
        SendToWindowManager(connection, window, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0, 0, 0});
    }
    XRaiseWindow(display, window);

    // Only the repaint request decides the result.
    connection.syncWithoutErrors();
    // A zero size covers the whole window, and True asks for Expose events so the owner redraws.
    XClearArea(display, window, 0, 0, 0, 0, True);
    return connection.syncWithoutErrors();
}

}  // namespace wndlink
