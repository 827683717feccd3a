// Do-not-disturb as the desktop reports it on the session bus: the notification
// service's Inhibited property where it has one, and GNOME's "show banners" setting
// through the settings portal.
#include "platform/DoNotDisturb.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <optional>

namespace movara::platform {

namespace {

// Asked every few seconds while a break waits: a desktop that is slow to answer must not
// hold the program up.
constexpr int kAnswerTimeoutMs = 500;

// A value as the bus hands it over, out of the variants it may be wrapped in.
QVariant Unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

class DbusDoNotDisturb final : public DoNotDisturb {
public:
    bool on() override {
        if (!bus_.isConnected())
            return false;
        return notificationsInhibited() || bannersHidden();
    }

private:
    bool notificationsInhibited() {
        const QString service = QStringLiteral("org.freedesktop.Notifications");
        return askFlag(service, QStringLiteral("/org/freedesktop/Notifications"),
                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                       {service, QStringLiteral("Inhibited")})
            .value_or(false);
    }

    bool bannersHidden() {
        // A desktop without the setting shows its banners.
        return !askFlag(QStringLiteral("org.freedesktop.portal.Desktop"),
                        QStringLiteral("/org/freedesktop/portal/desktop"),
                        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"),
                        {QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners")})
                    .value_or(true);
    }

    // The true or false a service answers the call with; none when the service does not
    // run (asking must start none), does not answer in time, or answers anything else.
    std::optional<bool> askFlag(const QString& service, const QString& path, const QString& interface,
                                const QString& method, const QVariantList& arguments) {
        const QDBusConnectionInterface* daemon = bus_.interface();
        if (!daemon || !daemon->isServiceRegistered(service).value())
            return std::nullopt;
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kAnswerTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        const QVariant value = Unwrapped(reply.arguments().constFirst());
        if (value.metaType() != QMetaType::fromType<bool>())
            return std::nullopt;
        return value.toBool();
    }

    QDBusConnection bus_ = QDBusConnection::sessionBus();
};

}  // namespace

std::unique_ptr<DoNotDisturb> CreateDoNotDisturb() {
    return std::make_unique<DbusDoNotDisturb>();
}

}  // namespace movara::platform
