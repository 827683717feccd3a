#include "platform/TrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace movara::platform {

namespace {

// QSystemTrayIcon shows the icon once a tray host appears, also one that starts after
// the program (a panel started later at log-on), and shows nothing without one.
class QtTrayIcon final : public TrayIcon {
public:
    QtTrayIcon() {
        QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_, [this](QSystemTrayIcon::ActivationReason reason) {
            // Every platform reports a double click after the click that began it, and
            // that click already opened.
            if (reason == QSystemTrayIcon::Trigger && openRequest_)
                openRequest_();
        });
    }

    void add(const QIcon& icon, const QString& tip) override {
        icon_.setIcon(icon);
        icon_.setToolTip(tip);
        icon_.show();
    }
    void setTip(const QString& tip) override {
        icon_.setToolTip(tip);
    }
    void setMenu(QMenu* menu) override {
        icon_.setContextMenu(menu);
    }
    void onOpenRequest(std::function<void()> handler) override {
        openRequest_ = std::move(handler);
    }
    void remove() override {
        icon_.hide();
    }

private:
    QSystemTrayIcon icon_;
    std::function<void()> openRequest_;
};

}  // namespace

std::unique_ptr<TrayIcon> CreateTrayIcon() {
    return std::make_unique<QtTrayIcon>();
}

}  // namespace movara::platform
