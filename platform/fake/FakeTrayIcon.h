#pragma once
#include "platform/TrayIcon.h"

#include <QIcon>

namespace movara::platform {

// Records what the program put into the notification area and lets a test click the icon.
class FakeTrayIcon final : public TrayIcon {
public:
    void add(const QIcon& newIcon, const QString& newTip) override {
        icon = newIcon;
        tip = newTip;
        added = true;
        removed = false;
    }
    void setTip(const QString& newTip) override {
        tip = newTip;
    }
    void setMenu(QMenu* newMenu) override {
        menu = newMenu;
    }
    void onOpenRequest(std::function<void()> handler) override {
        openRequest_ = std::move(handler);
    }
    void remove() override {
        removed = true;
    }

    // A click on the icon.
    void requestOpen() {
        if (openRequest_)
            openRequest_();
    }
    // In the notification area: added and not removed since.
    bool shown() const {
        return added && !removed;
    }

    QIcon icon;
    QString tip;
    QMenu* menu = nullptr;
    bool added = false;
    bool removed = false;

private:
    std::function<void()> openRequest_;
};

}  // namespace movara::platform
