// The desktop's do-not-disturb against services of the test's own on a session bus of its
// own (the test runs under dbus-run-session): a notification service with the Inhibited
// property, and the settings portal with GNOME's show-banners.
#include <gtest/gtest.h>

#include "platform/DoNotDisturb.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QThread>

#include <atomic>
#include <memory>

namespace movara::platform {
namespace {

class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    bool inhibited() const {
        return inhibited_;
    }
    std::atomic<bool> inhibited_ = false;
};

// The portal answers Read with the value wrapped in a second variant.
class SettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::atomic<bool> showBanners = true;
    std::atomic<bool> knowsTheSetting = true;

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        if (!knowsTheSetting || nameSpace != QLatin1String("org.gnome.desktop.notifications") ||
            key != QLatin1String("show-banners"))
            return QDBusVariant(QString());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(bool(showBanners))));
    }
};

// Each service on a connection of its own (named after the service), in a thread of its own, since the program waits
// for their answers.
class Service {
public:
    Service(QObject* object, const char* name, const char* path, QDBusConnection::RegisterOptions exported)
        : object_(object), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromLatin1(name))) {
        EXPECT_TRUE(bus_.registerObject(QString::fromLatin1(path), object_, exported));
        EXPECT_TRUE(bus_.registerService(QString::fromLatin1(name)));
        object_->moveToThread(&thread_);
        thread_.start();
    }
    ~Service() {
        bus_.unregisterService(bus_.name());
        object_->deleteLater();
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(bus_.name());
    }

private:
    QObject* object_;
    QThread thread_;
    QDBusConnection bus_;
};

TEST(DoNotDisturbWithoutBus, IsOff) {
    EXPECT_FALSE(CreateDoNotDisturb()->on());
}

TEST(DoNotDisturbTest, OnWhileTheNotificationsAreInhibitedOrGnomeHidesItsBanners) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    const std::unique_ptr<DoNotDisturb> doNotDisturb = CreateDoNotDisturb();
    // A desktop with neither service does not tell: off.
    EXPECT_FALSE(doNotDisturb->on());

    auto* notifications = new NotificationService;
    auto* portal = new SettingsPortal;
    const Service notificationService(notifications, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                      QDBusConnection::ExportAllProperties);
    const Service portalService(portal, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                QDBusConnection::ExportAllSlots);
    EXPECT_FALSE(doNotDisturb->on());

    notifications->inhibited_ = true;
    EXPECT_TRUE(doNotDisturb->on());
    notifications->inhibited_ = false;
    portal->showBanners = false;
    EXPECT_TRUE(doNotDisturb->on());
    // A desktop without the setting shows its banners.
    portal->knowsTheSetting = false;
    EXPECT_FALSE(doNotDisturb->on());
}

}  // namespace
}  // namespace movara::platform

#include "DoNotDisturbTest.moc"
