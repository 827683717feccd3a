/*
 * Builds 32-bit client messages and sends them either to the root window, where the window manager
 * listens, or straight to the client window. Both senders only queue their request, and the caller
 * flushes it.
 */
#include "wndlink/linux/ClientMessages.h"

#include <algorithm>

namespace wndlink {

namespace {

XEvent ClientMessage32(XConnection& connection, Window window, const char* messageType,
                       const std::array<long, 5>& data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = connection.atom(messageType);
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    return event;
}

}  // namespace

void SendToWindowManager(XConnection& connection, Window window, const char* messageType,
                         const std::array<long, 5>& data) {
    XEvent event = ClientMessage32(connection, window, messageType, data);
    // With propagation off, these masks on the root are how the event reaches the window manager,
    // which selects substructure redirection there.
    XSendEvent(connection.display(), DefaultRootWindow(connection.display()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void SendDeleteWindow(XConnection& connection, Window window) {
    const long deleteWindow = static_cast<long>(connection.atom("WM_DELETE_WINDOW"));
    XEvent event = ClientMessage32(connection, window, "WM_PROTOCOLS", {deleteWindow, CurrentTime, 0, 0, 0});
    // With an empty event mask, the event goes to the client that created the window, its owner.
    XSendEvent(connection.display(), window, False, NoEventMask, &event);
}

}  // namespace wndlink
