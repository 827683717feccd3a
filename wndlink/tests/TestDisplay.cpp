/*
 * Drives a private X connection for the tests: it creates, changes and destroys top-level windows,
 * then waits with waitFor until the display or the window manager shows the state asked for. Each
 * change ends in waitFor or XSync, and waitFor drains events on every turn, recording
 * WM_DELETE_WINDOW requests that receivedDeleteRequest reports. Windows made by create are kept in
 * created_ and destroyed with the object unless destroy removed them first. When
 * WNDLINK_TEST_WINDOW_MANAGER is set, the constructor first waits for a window manager, and the
 * state checks then read its lists on the root.
 */
#include "wndlink/tests/TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace wndlink::testing {

namespace {
// How long each wait sleeps on the connection between condition checks when no event arrives.
constexpr int kPollMilliseconds = 20;
}  // namespace

TestDisplay::TestDisplay() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        throw std::runtime_error("no X display: run the test through run-on-xvfb.sh");
    // Root structure and property events wake the poll in waitFor when a window manager updates
    // its lists on the root.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask | PropertyChangeMask);
    // Only the presence of the variable counts; its value is not read.
    if (std::getenv("WNDLINK_TEST_WINDOW_MANAGER")) {
        windowManager_ = waitUntilWindowManagerManages();
        if (!windowManager_)
            throw std::runtime_error("the window manager did not start");
    }
}

// The window manager announces itself before it handles new windows: a window mapped
// in between stays unmanaged. A probe window is mapped again until it is managed.
bool TestDisplay::waitUntilWindowManagerManages() {
    const Window root = DefaultRootWindow(display_);
    const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    bool managed = false;
    // Up to 10 attempts of one second each, so a window manager that never manages the probe costs
    // about 10 seconds before the constructor throws.
    for (int attempt = 0; attempt < 10 && !managed; ++attempt) {
        XUnmapWindow(display_, probe);
        XMapWindow(display_, probe);
        managed = waitFor([&] { return isManaged(probe); }, std::chrono::seconds(1));
    }
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return managed;
}

// Windows already passed to destroy are no longer in created_, so each is destroyed once.
TestDisplay::~TestDisplay() {
    for (Window window : created_)
        XDestroyWindow(display_, window);
    XSync(display_, False);
    XCloseDisplay(display_);
}

Atom TestDisplay::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

Window TestDisplay::create(const std::string& plainName, const std::string& utf8Name, bool mapped) {
    const Window root = DefaultRootWindow(display_);
    const Window window = XCreateSimpleWindow(display_, root, 10, 10, 200, 100, 0, 0, 0xffffff);
    // Recorded before any wait can throw, so the destructor still removes the window.
    created_.push_back(window);
    // Structure and property events on the window let its state changes wake waitFor.
    XSelectInput(display_, window, StructureNotifyMask | PropertyChangeMask);
    if (!plainName.empty())
        XStoreName(display_, window, plainName.c_str());
    if (!utf8Name.empty())
        XChangeProperty(display_, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8Name.data()), static_cast<int>(utf8Name.size()));
    Atom deleteWindow = atom("WM_DELETE_WINDOW");
    // Listing WM_DELETE_WINDOW makes a close request arrive as a client message, which drainEvents
    // records.
    XSetWMProtocols(display_, window, &deleteWindow, 1);
    if (mapped) {
        XMapWindow(display_, window);
        // Under a window manager a viewable window is not enough; it must also be in the stacking
        // list.
        if (!waitFor([&] { return isViewable(window) && (!windowManager_ || isManaged(window)); }))
            throw std::runtime_error("a new window did not appear");
    }
    XSync(display_, False);
    return window;
}

void TestDisplay::destroy(Window window) {
    XDestroyWindow(display_, window);
    // Erase-remove drops every entry of the handle from the list.
    created_.erase(std::remove(created_.begin(), created_.end(), window), created_.end());
    XSync(display_, False);
}

void TestDisplay::iconify(Window window) {
    XIconifyWindow(display_, window, DefaultScreen(display_));
    // Both an iconic WM_STATE and an unmapped window are required.
    if (!waitFor([&] { return isMinimised(window) && !isViewable(window); }))
        throw std::runtime_error("the window was not minimised");
}

void TestDisplay::withdraw(Window window) {
    XWithdrawWindow(display_, window, DefaultScreen(display_));
    // Hidden means unmapped and absent from _NET_CLIENT_LIST; with no window manager that list
    // reads as empty, so only the unmapping decides.
    if (!waitFor([&] {
            const auto clients = atoms(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
            return !isViewable(window) && std::find(clients.begin(), clients.end(), window) == clients.end();
        }))
        throw std::runtime_error("the window was not hidden");
}

void TestDisplay::raise(Window window) {
    XRaiseWindow(display_, window);
    if (!waitFor([&] { return topmost() == window; }))
        throw std::runtime_error("the window did not come to the top");
}

void TestDisplay::setAbove(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = static_cast<long>(atom("_NET_WM_STATE_ABOVE"));
    event.xclient.data.l[3] = 2;
    // The request goes to the root with the redirect mask, the form a window manager acts on; with
    // none running, isAbove never becomes true and this throws after the wait.
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    if (!waitFor([&] { return isAbove(window); }))
        throw std::runtime_error("the window did not become always on top");
}

void TestDisplay::setFullscreen(Window window, bool on) {
    const Atom fullscreen = atom("_NET_WM_STATE_FULLSCREEN");
    if (windowManager_) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom("_NET_WM_STATE");
        event.xclient.format = 32;
        event.xclient.data.l[0] = on ? 1 : 0;  // add, remove
        event.xclient.data.l[1] = static_cast<long>(fullscreen);
        event.xclient.data.l[3] = 2;
        XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    } else {
        // With no window manager the window's _NET_WM_STATE is replaced outright: one item when
        // on, zero items when off, which also drops any other state it held.
        XChangeProperty(display_, window, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&fullscreen), on ? 1 : 0);
    }
    if (!waitFor([&] { return isFullscreen(window) == on; }))
        throw std::runtime_error("the window's full-screen state did not change");
}

void TestDisplay::setOwnedByThisProcess(Window window) {
    // Xlib takes format-32 data as an array of long, hence long and not pid_t.
    const long pid = getpid();
    XChangeProperty(display_, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XSync(display_, False);
}

bool TestDisplay::isManaged(Window window) {
    const auto stacking = atoms(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING");
    return std::find(stacking.begin(), stacking.end(), window) != stacking.end();
}

Window TestDisplay::topmost() {
    if (windowManager_) {
        const auto stacking = atoms(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING");
        // The last entry is taken as the top, the list running from bottom to top.
        return stacking.empty() ? None : stacking.back();
    }
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    Window top = None;
    // XQueryTree lists children bottom to top, so the loop walks from the end and stops at the
    // first viewable one.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) && children) {
        for (unsigned int i = count; i-- > 0 && top == None;) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable)
                top = children[i];
        }
    }
    if (children)
        XFree(children);
    return top;
}

bool TestDisplay::isViewable(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

bool TestDisplay::isMinimised(Window window) {
    const auto state = atoms(window, "WM_STATE");
    // The first item of WM_STATE is the state; an absent property counts as not minimised.
    return !state.empty() && state.front() == IconicState;
}

bool TestDisplay::isAbove(Window window) {
    const auto states = atoms(window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), atom("_NET_WM_STATE_ABOVE")) != states.end();
}

bool TestDisplay::isFullscreen(Window window) {
    const auto states = atoms(window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), atom("_NET_WM_STATE_FULLSCREEN")) != states.end();
}

bool TestDisplay::receivedDeleteRequest(Window window) {
    // Events are drained first so a request already sent is counted.
    drainEvents();
    return std::find(deleteRequests_.begin(), deleteRequests_.end(), window) != deleteRequests_.end();
}

std::vector<unsigned long> TestDisplay::atoms(Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length 4096 is in 32-bit units and any items beyond it are dropped; a property of
    // another format yields an empty list, as an absent one does.
    if (XGetWindowProperty(display_, window, atom(property), 0, 4096, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 32) {
        // Xlib returns format-32 data as an array of long whatever the size of long, so it is read
        // as unsigned long.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

void TestDisplay::drainEvents() {
    // XSync first, so events caused by earlier requests are queued before XPending counts them.
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        // Every other event is read and discarded.
        if (event.type == ClientMessage && event.xclient.message_type == atom("WM_PROTOCOLS") &&
            static_cast<Atom>(event.xclient.data.l[0]) == atom("WM_DELETE_WINDOW"))
            deleteRequests_.push_back(event.xclient.window);
    }
}

// The condition is checked at least once, so a zero limit still returns true when it already
// holds; the deadline is tested only after a failed check.
bool TestDisplay::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        drainEvents();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // Sleeps at most 20 ms or until the connection has input; the result is not needed because
        // the loop checks again anyway.
        poll(&connection, 1, kPollMilliseconds);
    }
}

}  // namespace wndlink::testing
