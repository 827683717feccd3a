/*
 * Reads and changes which X window is active, and whether it is full screen, over a private xcb
 * connection that connected() opens lazily and reopens once the old one reports an error. Every
 * public method reaches connected() first, which sets root_ and the _NET_ACTIVE_WINDOW atom. The
 * helpers then send one request each and wait for its reply, which ReplyPtr owns so that every
 * return path frees it. Focus goes through the window manager's EWMH message when a manager
 * announces itself, else through direct map, raise and focus requests.
 */
#include "platform/linux/XcbActiveWindow.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace movara::platform {

namespace {

// xcb hands replies over in malloc'ed memory.
struct FreeReply {
    void operator()(void* reply) const {
        std::free(reply);
    }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// _NET_ACTIVE_WINDOW's source indication: a request on the user's behalf, which window
// managers that guard against focus stealing still honour.
constexpr std::uint32_t kSourceUser = 2;

}  // namespace

// The connection belongs to this object alone, and only connected() ever opens one.
XcbActiveWindow::~XcbActiveWindow() {
    if (connection_)
        xcb_disconnect(connection_);
}

// A live connection is reused. One with an error, such as after the server went away, is dropped,
// and a new one is opened from DISPLAY, which also supplies the screen number.
bool XcbActiveWindow::connected() {
    if (connection_ && !xcb_connection_has_error(connection_))
        return true;
    if (connection_)
        xcb_disconnect(connection_);
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return false;
    }
    // Steps to the root of the display's screen, so screen 1 skips one entry. If the setup lists
    // fewer screens, root_ becomes XCB_NONE and this call reports failure.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    root_ = screens.rem > 0 ? screens.data->root : XCB_NONE;
    // Interned per connection, since atoms belong to the server that the connection talks to.
    netActiveWindow_ = atom("_NET_ACTIVE_WINDOW");
    return root_ != XCB_NONE;
}

// Interns the name, creating the atom if the server lacks it. A failed reply gives XCB_NONE. Each
// call costs one round trip.
xcb_atom_t XcbActiveWindow::atom(const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// Asks for exactly one 32-bit item of type WINDOW. A missing property, another type or format, or
// fewer than four bytes all give XCB_NONE.
xcb_window_t XcbActiveWindow::windowProperty(xcb_window_t window, xcb_atom_t property) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    xcb_window_t value = XCB_NONE;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

// GetWindowAttributes fails for a destroyed window, giving a null reply. The error comes back
// through the pointer rather than the event queue and is freed.
bool XcbActiveWindow::windowExists(xcb_window_t window) {
    xcb_generic_error_t* error = nullptr;
    const ReplyPtr<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), &error));
    std::free(error);
    return reply != nullptr;
}

bool XcbActiveWindow::managerPresent() {
    // An EWMH window manager names its check window on the root window.
    return windowProperty(root_, atom("_NET_SUPPORTING_WM_CHECK")) != XCB_NONE;
}

DesktopWindowId XcbActiveWindow::activeWindow() {
    if (!connected())
        return 0;
    if (const xcb_window_t active = windowProperty(root_, netActiveWindow_); active != XCB_NONE)
        return active;
    // No window manager keeps the property: the window with the keyboard focus is the one.
    const ReplyPtr<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // NONE, PointerRoot and the root itself name no application window, so each counts as none.
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == root_)
        return 0;
    return focus->focus;
}

void XcbActiveWindow::giveFocusTo(DesktopWindowId window) {
    // 0 means no window, and ids above 32 bits cannot be X windows.
    if (window == 0 || window > UINT32_MAX || !connected())
        return;
    const auto target = static_cast<xcb_window_t>(window);
    if (!windowExists(target))
        return;
    if (managerPresent()) {
        // The window manager restores, raises and focuses on request.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = target;
        message.type = netActiveWindow_;
        // data32[0] is the source indication and data32[1] the timestamp, in the order EWMH
        // defines.
        message.data.data32[0] = kSourceUser;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // Sent to the root with the substructure masks a window manager listens on. request_check
        // waits for the server and drops any error.
        std::free(xcb_request_check(connection_, xcb_send_event_checked(connection_, 0, root_,
                                                                        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                                            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                                                        reinterpret_cast<const char*>(&message))));
        return;
    }
    // With no manager, nothing else would stack or focus the window. Focus reverts to the parent
    // if the window later disappears.
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    // Checked requests, so that a window gone meanwhile leaves no error in the queue.
    std::free(xcb_request_check(connection_, xcb_map_window_checked(connection_, target)));
    std::free(xcb_request_check(
        connection_, xcb_configure_window_checked(connection_, target, XCB_CONFIG_WINDOW_STACK_MODE, &above)));
    std::free(xcb_request_check(
        connection_, xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME)));
}

// Compares the window's _NET_WM_PID with this process's id. A missing or malformed property counts
// as another program's window.
bool XcbActiveWindow::ownWindow(xcb_window_t window) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return pid == static_cast<std::uint32_t>(getpid());
}

bool XcbActiveWindow::hasState(xcb_window_t window, xcb_atom_t state) {
    // A window keeps only a handful of states; 32 is plenty.
    constexpr std::uint32_t kMostStates = 32;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, kMostStates),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so 12 bytes of 4-byte atoms gives 3 states to search.
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    return std::find(states, states + count, state) != states + count;
}

bool XcbActiveWindow::activeWindowFullscreen() {
    const DesktopWindowId active = activeWindow();
    if (active == 0)
        return false;
    const auto window = static_cast<xcb_window_t>(active);
    // A window of ours is never a reason for our own break to wait.
    return !ownWindow(window) && hasState(window, atom("_NET_WM_STATE_FULLSCREEN"));
}

// Each factory call builds its own instance, and with it its own connection.
std::unique_ptr<ActiveWindow> CreateActiveWindow() {
    return std::make_unique<XcbActiveWindow>();
}

std::unique_ptr<FullscreenWindow> CreateFullscreenWindow() {
    return std::make_unique<XcbActiveWindow>();
}

}  // namespace movara::platform
