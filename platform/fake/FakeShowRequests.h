#pragma once
#include "platform/ShowRequests.h"

namespace movara::platform {

// Keeps the handler; the test plays a second start by calling request().
class FakeShowRequests final : public ShowRequests {
public:
    void watch(QWidget& applicationWindow, std::function<void()> handler) override {
        watched = &applicationWindow;
        handler_ = std::move(handler);
    }
    void request() {
        if (handler_)
            handler_();
    }

    QWidget* watched = nullptr;

private:
    std::function<void()> handler_;
};

}  // namespace movara::platform
