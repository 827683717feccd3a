#include "platform/ShowRequests.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace movara::platform {

namespace {

// Counts the times the program shows the window itself: each brings one MapNotify that is
// no request, even when the window is hidden again before that notice comes in.
class OwnShows final : public QObject {
public:
    int pending = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            ++pending;
        return QObject::eventFilter(watched, event);
    }
};

// The window-finder library maps the hidden window (and asks the window manager to
// activate it); its MapNotify is the request. The window is withdrawn again at once, as
// a client withdraws a window under a window manager: unmapped, and the manager told.
class XcbShowRequests final : public ShowRequests, private QAbstractNativeEventFilter {
public:
    XcbShowRequests() {
        if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            connection_ = x11->connection();
    }
    ~XcbShowRequests() override {
        if (watching_)
            qGuiApp->removeNativeEventFilter(this);
    }
    XcbShowRequests(const XcbShowRequests&) = delete;
    XcbShowRequests& operator=(const XcbShowRequests&) = delete;

    void watch(QWidget& applicationWindow, std::function<void()> handler) override {
        if (!connection_)
            return;
        applicationWindow_ = &applicationWindow;
        window_ = static_cast<xcb_window_t>(applicationWindow.winId());
        applicationWindow.installEventFilter(&ownShows_);
        handler_ = std::move(handler);
        if (!watching_)
            qGuiApp->installNativeEventFilter(this);
        watching_ = true;
    }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY)
            return false;
        const auto* mapped = static_cast<const xcb_map_notify_event_t*>(message);
        if (mapped->window != window_ || !applicationWindow_)
            return false;
        // A window the program shows itself is no request.
        if (ownShows_.pending > 0) {
            --ownShows_.pending;
            return false;
        }
        if (applicationWindow_->isVisible())
            return false;
        withdraw(mapped->window);
        // The handler shows windows: it runs once this event has been dealt with.
        QTimer::singleShot(0, &context_, handler_);
        // The toolkit never hears of the map, so it keeps the window for hidden.
        return true;
    }

    void withdraw(xcb_window_t window) {
        xcb_unmap_window(connection_, window);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        // Events go out as 32 bytes, more than the notice's own size.
        union {
            xcb_unmap_notify_event_t notice;
            char bytes[32];
        } event{};
        event.notice.response_type = XCB_UNMAP_NOTIFY;
        event.notice.event = screen->root;
        event.notice.window = window;
        xcb_send_event(connection_, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event.bytes);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_ = nullptr;
    bool watching_ = false;
    QPointer<QWidget> applicationWindow_;
    xcb_window_t window_ = XCB_NONE;
    std::function<void()> handler_;
    OwnShows ownShows_;
    QObject context_;
};

}  // namespace

std::unique_ptr<ShowRequests> CreateShowRequests() {
    return std::make_unique<XcbShowRequests>();
}

}  // namespace movara::platform
