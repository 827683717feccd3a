#pragma once
#include <QDBusAbstractInterface>

namespace movara::platform {

// The system's login manager (logind) on the system bus, for its announcement of sleep:
// PrepareForSleep(true) just before the computer sleeps, PrepareForSleep(false) after it
// woke. The base class listens for the signals a subclass declares by the same name.
class LoginManagerProxy final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    static constexpr char kService[] = "org.freedesktop.login1";
    static constexpr char kPath[] = "/org/freedesktop/login1";
    static constexpr char kInterface[] = "org.freedesktop.login1.Manager";

    explicit LoginManagerProxy(const QDBusConnection& bus);

signals:
    void PrepareForSleep(bool start);
};

}  // namespace movara::platform
