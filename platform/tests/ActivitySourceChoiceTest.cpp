/*
 * Tests ChooseActivitySource against a table of sessions, each given by its session type, the
 * displays present, Qt's platform and the idle protocols on offer. For each one it checks the
 * source picked, and that a message about what is missing appears exactly when no source is
 * picked. Helpers build a plain X11 session and a Wayland session with XWayland, and single cases
 * then change individual fields.
 */
#include <gtest/gtest.h>

#include "platform/linux/ActivitySourceChoice.h"

namespace movara::platform {
namespace {

// One table row: a label for SCOPED_TRACE, the session given, and the source expected.
struct Session {
    const char* what;
    SessionDescription session;
    ActivitySource wanted;
};

// An X display with Qt on xcb; passing false describes a server without the screen-saver
// extension.
SessionDescription X11(bool xScreenSaver = true) {
    SessionDescription session{
        .sessionType = QStringLiteral("x11"), .xDisplay = true, .qtPlatform = QStringLiteral("xcb")};
    session.xScreenSaver = xScreenSaver;
    return session;
}

// A desktop's Wayland session, with XWayland, where the program's windows run on xcb.
SessionDescription Wayland(bool ext, bool kde, bool mutter) {
    // XWayland's screen saver is always on here, so the rows show it is never chosen for a Wayland
    // session, even when no Wayland protocol is offered.
    return {.sessionType = QStringLiteral("wayland"),
            .waylandDisplay = true,
            .xDisplay = true,
            .qtPlatform = QStringLiteral("xcb"),
            .extIdleNotify = ext,
            .kdeIdle = kde,
            .mutterIdleMonitor = mutter,
            .xScreenSaver = true};
}

TEST(ActivitySourceChoiceTest, EachSessionGetsItsOwnSource) {
    // No session type and Qt on Wayland, with only the KDE protocol offered; the expected answer
    // is KdeIdle.
    SessionDescription compositorByHand{.waylandDisplay = true, .qtPlatform = QStringLiteral("wayland")};
    compositorByHand.kdeIdle = true;
    SessionDescription qtOnWaylandInX11Session = X11();
    // Qt on Wayland inside an X11 session is expected to take ext-idle-notify, so Qt's platform
    // weighs more than the session type here.
    qtOnWaylandInX11Session.qtPlatform = QStringLiteral("wayland");
    qtOnWaylandInX11Session.extIdleNotify = true;
    SessionDescription nestedCompositorInX11 = X11();
    // An X11 session that also has a Wayland socket still expects the X screen saver.
    nestedCompositorInX11.waylandDisplay = true;
    // With no session type but both displays, ext-idle-notify is expected ahead of the X screen
    // saver.
    SessionDescription noSessionTypeBothDisplays{
        .waylandDisplay = true, .xDisplay = true, .qtPlatform = QStringLiteral("xcb")};
    noSessionTypeBothDisplays.extIdleNotify = true;
    noSessionTypeBothDisplays.xScreenSaver = true;
    SessionDescription xvfbWithoutSessionType{.xDisplay = true, .qtPlatform = QStringLiteral("xcb")};
    xvfbWithoutSessionType.xScreenSaver = true;

    // The first Wayland row offers all three protocols and expects ext-idle-notify, so it wins
    // when the others are also present.
    const Session cases[] = {
        {"X11", X11(), ActivitySource::XScreenSaver},
        {"X11 without the screen-saver extension", X11(false), ActivitySource::NoSource},
        {"X server without a session type", xvfbWithoutSessionType, ActivitySource::XScreenSaver},
        {"X11 session with a nested compositor's socket", nestedCompositorInX11, ActivitySource::XScreenSaver},
        {"Wayland with both protocols", Wayland(true, true, true), ActivitySource::ExtIdleNotify},
        {"Wayland with ext-idle-notify", Wayland(true, false, false), ActivitySource::ExtIdleNotify},
        {"Wayland with the KDE protocol alone", Wayland(false, true, false), ActivitySource::KdeIdle},
        {"GNOME: the idle monitor alone", Wayland(false, false, true), ActivitySource::MutterIdleMonitor},
        {"Wayland offering nothing: never XWayland's idle time", Wayland(false, false, false),
         ActivitySource::NoSource},
        {"a compositor started by hand", compositorByHand, ActivitySource::KdeIdle},
        {"no session type, both displays", noSessionTypeBothDisplays, ActivitySource::ExtIdleNotify},
        {"Qt on Wayland in an X11 session", qtOnWaylandInX11Session, ActivitySource::ExtIdleNotify},
        {"no display at all", SessionDescription{}, ActivitySource::NoSource},
    };
    for (const Session& test : cases) {
        SCOPED_TRACE(test.what);
        const ActivitySourceChoice choice = ChooseActivitySource(test.session);
        EXPECT_EQ(choice.source, test.wanted);
        // Only a failed choice has something to say.
        EXPECT_EQ(choice.missing.isEmpty(), test.wanted != ActivitySource::NoSource);
    }
}

TEST(ActivitySourceChoiceTest, NothingWorkingNamesWhatWouldBeNeeded) {
    // The Wayland message must name all three protocols, and the X11 message the screen-saver
    // extension.
    const QString wayland = ChooseActivitySource(Wayland(false, false, false)).missing;
    for (const char* needed : {"ext-idle-notify-v1", "org_kde_kwin_idle", "org.gnome.Mutter.IdleMonitor"})
        EXPECT_TRUE(wayland.contains(QLatin1String(needed))) << wayland.toStdString() << " lacks " << needed;
    EXPECT_TRUE(ChooseActivitySource(X11(false)).missing.contains(u"MIT-SCREEN-SAVER"));
}

}  // namespace
}  // namespace movara::platform
