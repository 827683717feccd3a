#pragma once
#include "platform/DesktopNotifications.h"

#include <utility>

namespace movara::platform {

// Keeps the last notification shown and lets a test play the service: report it shown,
// clicked or closed, or answer as if there were no service at all.
class FakeDesktopNotifications final : public DesktopNotifications {
public:
    bool show(const QString& newTitle, const QString& newText, int newTimeoutMs, Handlers newHandlers) override {
        ++showCalls;
        if (noService)
            return false;
        title = newTitle;
        text = newText;
        timeoutMs = newTimeoutMs;
        handlers_ = std::move(newHandlers);
        showing_ = true;
        shownReported_ = false;
        return true;
    }
    void hide() override {
        ++hideCalls;
        end();
    }

    // The service's reports about the notification showing; nothing when none shows.
    void fireShown() {
        if (!showing_ || shownReported_)
            return;
        shownReported_ = true;
        if (const auto shown = handlers_.shown)
            shown();
    }
    void fireClicked() {
        fireShown();
        if (showing_)
            if (const auto clicked = end().clicked)
                clicked();
    }
    void fireClosed() {
        fireShown();
        if (showing_)
            if (const auto closed = end().closedWithoutAnswer)
                closed();
    }

    bool showing() const {
        return showing_;
    }

    bool noService = false;
    QString title;
    QString text;
    int timeoutMs = 0;
    int showCalls = 0;
    int hideCalls = 0;

private:
    Handlers end() {
        showing_ = false;
        return std::exchange(handlers_, {});
    }

    Handlers handlers_;
    bool showing_ = false;
    bool shownReported_ = false;
};

}  // namespace movara::platform
