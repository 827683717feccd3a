/*
 * Binds the proxy to the notification service's object on the given bus, with no Qt parent object.
 */
#include "platform/linux/NotificationsProxy.h"

namespace movara::platform {

NotificationsProxy::NotificationsProxy(const QDBusConnection& bus)
    : QDBusAbstractInterface(QString::fromLatin1(kService), QString::fromLatin1(kPath), kInterface, bus, nullptr) {}

}  // namespace movara::platform
