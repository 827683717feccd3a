/*
 * Wraps one display connection whose protocol errors are counted by a process-wide handler instead
 * of being reported. The constructor installs the handler, and the destructor syncs and then
 * restores the previous one. Property and attribute reads clear the count after each reply, so
 * syncWithoutErrors reports only failures of requests that have no reply.
 */
#include "wndlink/linux/XConnection.h"

#include <algorithm>

namespace wndlink {

namespace {

// Xlib's error handler has no user data: the connection being trapped and its error
// count live here for the length of one call.
Display* trappedDisplay = nullptr;
// Counts errors on the trapped display since the last reset; errors on other displays never touch
// it.
int trappedErrors = 0;
XErrorHandler handlerBeforeTrap = nullptr;

int countError(Display* display, XErrorEvent* event) {
    if (display == trappedDisplay) {
        ++trappedErrors;
        return 0;
    }
    // Errors from other connections go to the handler that was there before; when there was none,
    // they are ignored.
    return handlerBeforeTrap ? handlerBeforeTrap(display, event) : 0;
}

}  // namespace

XConnection::XConnection() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        return;
    trappedDisplay = display_;
    trappedErrors = 0;
    // XSetErrorHandler returns the handler it replaces, which is kept for restoring on
    // destruction.
    previousHandler_ = XSetErrorHandler(countError);
    handlerBeforeTrap = previousHandler_;
}

XConnection::~XConnection() {
    if (!display_)
        return;
    // The sync makes errors of still-queued requests arrive while the counting handler is still in
    // place.
    XSync(display_, False);
    XSetErrorHandler(previousHandler_);
    trappedDisplay = nullptr;
    handlerBeforeTrap = nullptr;
    XCloseDisplay(display_);
}

Atom XConnection::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

bool XConnection::syncWithoutErrors() {
    XSync(display_, False);
    const bool clean = trappedErrors == 0;
    trappedErrors = 0;
    return clean;
}

void XConnection::forgetErrors() {
    trappedErrors = 0;
}

std::vector<unsigned long> XConnection::cardinals(Window window, Atom property, long maxItems) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display_, window, property, 0, maxItems, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 32) {
        // Xlib hands format-32 items over as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    // The reply has come back, so any error of this read is already counted; clearing it keeps a
    // missing window or property from failing a later sync.
    forgetErrors();
    return items;
}

std::string XConnection::bytes(Window window, Atom property, long maxBytes) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length is in 4-byte units, rounded up: 126 bytes ask for 32 units, which is 128 bytes,
    // and the text is cut back to 126.
    const long longs = (maxBytes + 3) / 4;
    if (XGetWindowProperty(display_, window, property, 0, longs, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), std::min<unsigned long>(count, maxBytes));
    if (data)
        XFree(data);
    forgetErrors();
    return text;
}

bool XConnection::windowExists(Window window, XWindowAttributes* attributes) {
    XWindowAttributes ignored;
    const Status status = XGetWindowAttributes(display_, window, attributes ? attributes : &ignored);
    forgetErrors();
    // XGetWindowAttributes returns zero on failure, for example for a destroyed window.
    return status != 0;
}

Window XConnection::windowManager() {
    const Atom check = atom("_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = cardinals(DefaultRootWindow(display_), check, 1);
    if (onRoot.empty())
        return None;
    // A window manager that ended leaves the root property behind; its check window
    // names itself only while the manager runs.
    const Window candidate = onRoot.front();
    const auto onCandidate = cardinals(candidate, check, 1);
    return !onCandidate.empty() && onCandidate.front() == candidate ? candidate : None;
}

}  // namespace wndlink
