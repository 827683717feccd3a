#pragma once
#include <QDBusAbstractInterface>

namespace movara::platform {

// The freedesktop notification service's signals as Qt signals: the base class listens
// on the bus for the signals a subclass declares by the same name and argument types.
class NotificationsProxy final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    static constexpr char kService[] = "org.freedesktop.Notifications";
    static constexpr char kPath[] = "/org/freedesktop/Notifications";
    static constexpr char kInterface[] = "org.freedesktop.Notifications";

    explicit NotificationsProxy(const QDBusConnection& bus);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

}  // namespace movara::platform
