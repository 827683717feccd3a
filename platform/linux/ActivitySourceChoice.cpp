/*
 * Decides from a session description whether the session counts as Wayland, and from that which
 * idle source to use. When nothing fits it falls back to NoSource with a sentence naming what was
 * missing. ChooseActivitySource asks IsWaylandSession first, so a Wayland session never reaches
 * the X server's extension even when DISPLAY is also set.
 */
#include "platform/linux/ActivitySourceChoice.h"

namespace movara::platform {

bool IsWaylandSession(const SessionDescription& session) {
    // A Qt platform name that begins with "wayland" (such as "wayland-egl") settles the question
    // before either environment variable is looked at.
    if (session.qtPlatform.startsWith(u"wayland"))
        return true;
    if (session.sessionType == u"wayland")
        return true;
    // Without a session type (a compositor started by hand) the compositor's socket tells.
    return session.sessionType != u"x11" && session.waylandDisplay;
}

ActivitySourceChoice ChooseActivitySource(const SessionDescription& session) {
    if (IsWaylandSession(session)) {
        // The protocol every compositor is moving to first; both respect idle inhibitors.
        if (session.extIdleNotify)
            return {ActivitySource::ExtIdleNotify, {}};
        if (session.kdeIdle)
            return {ActivitySource::KdeIdle, {}};
        if (session.mutterIdleMonitor)
            return {ActivitySource::MutterIdleMonitor, {}};
        return {ActivitySource::NoSource,
                QStringLiteral("the compositor offers no idle notification (ext-idle-notify-v1 or "
                               "org_kde_kwin_idle) and org.gnome.Mutter.IdleMonitor does not answer")};
    }
    // Reached only outside a Wayland session; without DISPLAY as well, the last message names both
    // missing variables.
    if (session.xDisplay) {
        if (session.xScreenSaver)
            return {ActivitySource::XScreenSaver, {}};
        return {ActivitySource::NoSource,
                QStringLiteral("the X server offers no idle time (the MIT-SCREEN-SAVER extension)")};
    }
    return {ActivitySource::NoSource,
            QStringLiteral("there is no display to watch (neither WAYLAND_DISPLAY nor DISPLAY is set)")};
}

}  // namespace movara::platform
