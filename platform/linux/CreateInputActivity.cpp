// The activity source, chosen when the program starts from what the session offers.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>

#include "platform/InputActivity.h"
#include "platform/linux/ActivitySourceChoice.h"
#include "platform/linux/AlwaysPresentInputActivity.h"
#include "platform/linux/MutterIdleMonitor.h"
#include "platform/linux/WaylandCompositor.h"
#include "platform/linux/WaylandIdleInputActivity.h"
#include "platform/linux/XssInputActivity.h"

namespace movara::platform {

namespace {

// Fills only the session type, display and platform fields; the offer flags stay false for
// CreateInputActivity to probe. The platform name is read only when the application is a
// QGuiApplication, because a plain QCoreApplication has no window system.
SessionDescription SessionFromEnvironment() {
    SessionDescription session;
    session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    session.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    session.xDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        session.qtPlatform = QGuiApplication::platformName();
    return session;
}

// Writes a single line to stderr, the application name followed by the reason, e.g. "<name>:
// cannot tell when you are away: there is no display to watch (...)".
void SayWhatIsMissing(const QString& missing) {
    std::fprintf(stderr, "%s: cannot tell when you are away: %s\n",
                 QCoreApplication::applicationName().toLocal8Bit().constData(), missing.toLocal8Bit().constData());
}

}  // namespace

// Probes only the offers that the session type makes relevant, so ChooseActivitySource sees false
// for all the others. The compositor connection and the XScreenSaver object made while probing are
// kept and handed to the chosen source rather than opened a second time.
std::unique_ptr<InputActivity> CreateInputActivity(const Clock& clock) {
    SessionDescription session = SessionFromEnvironment();
    std::unique_ptr<WaylandCompositor> compositor;
    std::unique_ptr<XssInputActivity> xss;
    if (IsWaylandSession(session)) {
        compositor = WaylandCompositor::Connect();
        // A failed Connect leaves compositor null, so both Wayland offers count as absent.
        session.extIdleNotify = compositor && compositor->offersExtIdleNotify();
        session.kdeIdle = compositor && compositor->offersKdeIdle();
        // The D-Bus idle monitor is asked only when neither Wayland protocol is offered, since
        // either protocol would be chosen ahead of it.
        if (!session.extIdleNotify && !session.kdeIdle)
            session.mutterIdleMonitor = MutterIdleTimeMs().has_value();
    } else if (session.xDisplay) {
        xss = std::make_unique<XssInputActivity>(clock);
        session.xScreenSaver = xss->offersIdleTime();
    }

    const ActivitySourceChoice choice = ChooseActivitySource(session);
    switch (choice.source) {
        case ActivitySource::XScreenSaver:
            // xss is non-null here: XScreenSaver is chosen only when xScreenSaver is true, and
            // that flag is set only after xss was made.
            return xss;
        case ActivitySource::ExtIdleNotify:
            return std::make_unique<WaylandIdleInputActivity>(clock, std::move(compositor),
                                                              WaylandIdleInputActivity::Protocol::ExtIdleNotify);
        case ActivitySource::KdeIdle:
            return std::make_unique<WaylandIdleInputActivity>(clock, std::move(compositor),
                                                              WaylandIdleInputActivity::Protocol::KdeIdle);
        case ActivitySource::MutterIdleMonitor:
            return std::make_unique<MutterIdleInputActivity>(clock);
        case ActivitySource::NoSource:
            break;
    }
    // Every NoSource case ends here: the reason is printed, and the returned source reports that
    // it cannot tell, so the user counts as present.
    SayWhatIsMissing(choice.missing);
    return std::make_unique<AlwaysPresentInputActivity>();
}

}  // namespace movara::platform
