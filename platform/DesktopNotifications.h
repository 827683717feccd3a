#pragma once
#include <QString>

#include <functional>
#include <memory>

namespace movara::platform {

// One notification at a time on the desktop's notification service, with what became
// of it: shown, clicked, or gone without an answer.
class DesktopNotifications {
public:
    struct Handlers {
        std::function<void()> shown;                // the service accepted the notification
        std::function<void()> clicked;              // its default action was invoked
        std::function<void()> closedWithoutAnswer;  // it expired or was dismissed
    };

    virtual ~DesktopNotifications() = default;
    // Shows one notification (title, text, time-out in ms). False when no notification
    // service answers, or the one that answers cannot report a click: then nothing shows
    // and no handler ever runs (the caller shows another prompt instead).
    // Handlers run later from the event loop, never inside show(); each at most once per
    // notification, and shown always first; a new show() replaces the previous
    // notification and its handlers.
    virtual bool show(const QString& title, const QString& text, int timeoutMs, Handlers handlers) = 0;
    // Closes the notification showing; its closedWithoutAnswer does not run.
    virtual void hide() = 0;
};

// The desktop's notification service (needs a running event loop for the handlers).
std::unique_ptr<DesktopNotifications> CreateDesktopNotifications();

}  // namespace movara::platform
