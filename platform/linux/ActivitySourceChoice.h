#pragma once
// Which source tells the reminder of the user's input, decided from what the session offers.
#include <QString>

namespace movara::platform {

enum class ActivitySource {
    XScreenSaver,       // the X server's idle time
    ExtIdleNotify,      // the compositor's ext_idle_notifier_v1
    KdeIdle,            // the compositor's org_kde_kwin_idle
    MutterIdleMonitor,  // GNOME's idle monitor over D-Bus
    NoSource,           // nothing tells: the user counts as present
};

// What the desktop session is and offers. The offers are only looked for where they can
// matter: the compositor's globals in a Wayland session, the idle monitor when the
// compositor offers neither protocol, the X server's extension in an X11 session.
struct SessionDescription {
    QString sessionType;          // XDG_SESSION_TYPE
    bool waylandDisplay = false;  // WAYLAND_DISPLAY is set
    bool xDisplay = false;        // DISPLAY is set
    QString qtPlatform;           // the window system Qt runs on ("xcb", "wayland", ...)
    bool extIdleNotify = false;
    bool kdeIdle = false;
    bool mutterIdleMonitor = false;
    bool xScreenSaver = false;
};

struct ActivitySourceChoice {
    ActivitySource source = ActivitySource::NoSource;
    // With NoSource: what would have been needed, as a sentence for the user.
    QString missing;
};

// In a Wayland session the X server (XWayland) sees only the input that goes to X
// windows, so that session's own sources come first even when Qt runs on xcb.
bool IsWaylandSession(const SessionDescription& session);
ActivitySourceChoice ChooseActivitySource(const SessionDescription& session);

}  // namespace movara::platform
