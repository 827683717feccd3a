/*
 * Binds the proxy to logind's manager object on the given bus, with no Qt parent object.
 */
#include "platform/linux/LoginManagerProxy.h"

namespace movara::platform {

LoginManagerProxy::LoginManagerProxy(const QDBusConnection& bus)
    : QDBusAbstractInterface(QString::fromLatin1(kService), QString::fromLatin1(kPath), kInterface, bus, nullptr) {}

}  // namespace movara::platform
