#include "platform/DesktopNotifications.h"
#include "platform/linux/NotificationsProxy.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMetaObject>
#include <QVariantMap>

#include <utility>

namespace movara::platform {

namespace {

// The program waits this long for the service, at most twice a notification; long
// enough for a service started on demand, short enough not to hold the break timer.
constexpr int kAnswerTimeoutMs = 2000;

const QString kDefaultAction = QStringLiteral("default");

QDBusMessage methodCall(const char* method) {
    return QDBusMessage::createMethodCall(
        QString::fromLatin1(NotificationsProxy::kService), QString::fromLatin1(NotificationsProxy::kPath),
        QString::fromLatin1(NotificationsProxy::kInterface), QString::fromLatin1(method));
}

class DbusDesktopNotifications final : public DesktopNotifications {
public:
    DbusDesktopNotifications() : bus_(QDBusConnection::sessionBus()), proxy_(bus_) {
        QObject::connect(&proxy_, &NotificationsProxy::ActionInvoked, &proxy_,
                         [this](uint id, const QString& actionKey) {
                             if (actionKey == kDefaultAction)
                                 finish(id, &Handlers::clicked);
                         });
        QObject::connect(&proxy_, &NotificationsProxy::NotificationClosed, &proxy_,
                         [this](uint id, uint) { finish(id, &Handlers::closedWithoutAnswer); });
    }
    ~DbusDesktopNotifications() override {
        hide();
    }
    DbusDesktopNotifications(const DbusDesktopNotifications&) = delete;
    DbusDesktopNotifications& operator=(const DbusDesktopNotifications&) = delete;

    bool show(const QString& title, const QString& text, int timeoutMs, Handlers handlers) override {
        if (!bus_.isConnected() || !reportsClicks()) {
            hide();
            return false;
        }
        QDBusMessage notify = methodCall("Notify");
        // Replacing the notification still showing keeps one on the screen, not two.
        notify << QStringLiteral("Movara") << id_ << QString() << title << text << QStringList{kDefaultAction, title}
               << QVariantMap() << timeoutMs;
        const QDBusMessage reply = bus_.call(notify, QDBus::Block, kAnswerTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            hide();
            return false;
        }
        id_ = reply.arguments().constFirst().toUInt();
        handlers_ = std::move(handlers);
        shownPending_ = true;
        QMetaObject::invokeMethod(
            &proxy_,
            [this, generation = ++generation_] {
                if (generation == generation_)
                    reportShown();
            },
            Qt::QueuedConnection);
        return true;
    }

    void hide() override {
        if (id_ == 0)
            return;
        QDBusMessage close = methodCall("CloseNotification");
        close << id_;
        bus_.call(close, QDBus::NoBlock);
        end();
    }

private:
    // Only a service that offers actions can tell us that its notification was clicked.
    bool reportsClicks() {
        const QDBusMessage reply = bus_.call(methodCall("GetCapabilities"), QDBus::Block, kAnswerTimeoutMs);
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().constFirst().toStringList().contains(QStringLiteral("actions"));
    }

    // The service may report a click or a close before the queued shown report has run;
    // shown still comes first.
    void reportShown() {
        if (!std::exchange(shownPending_, false))
            return;
        if (const auto shown = handlers_.shown)
            shown();
    }

    void finish(uint id, std::function<void()> Handlers::*outcome) {
        if (id == 0 || id != id_)
            return;
        reportShown();
        if (id != id_)  // the shown handler hid it or showed another
            return;
        if (const auto handler = end().*outcome)
            handler();
    }

    // Forgets the notification: nothing more of it is reported.
    Handlers end() {
        id_ = 0;
        shownPending_ = false;
        ++generation_;
        return std::exchange(handlers_, {});
    }

    QDBusConnection bus_;
    NotificationsProxy proxy_;
    uint id_ = 0;  // the notification showing; 0 none
    Handlers handlers_;
    bool shownPending_ = false;
    quint64 generation_ = 0;  // tells a queued shown report from an earlier notification
};

}  // namespace

std::unique_ptr<DesktopNotifications> CreateDesktopNotifications() {
    return std::make_unique<DbusDesktopNotifications>();
}

}  // namespace movara::platform
