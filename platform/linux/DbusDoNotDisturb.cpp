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
    // Only services that run are asked, so that asking starts none.
    bool running(const QString& service) {
        const QDBusConnectionInterface* daemon = bus_.interface();
        return daemon && daemon->isServiceRegistered(service).value();
    }

    std::optional<QVariant> answer(const QDBusMessage& call) {
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kAnswerTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return Unwrapped(reply.arguments().constFirst());
    }

    bool notificationsInhibited() {
        const QString service = QStringLiteral("org.freedesktop.Notifications");
        if (!running(service))
            return false;
        QDBusMessage get =
            QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << service << QStringLiteral("Inhibited");
        const std::optional<QVariant> inhibited = answer(get);
        return inhibited && inhibited->metaType() == QMetaType::fromType<bool>() && inhibited->toBool();
    }

    bool bannersHidden() {
        const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
        if (!running(service))
            return false;
        QDBusMessage read =
            QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/portal/desktop"),
                                           QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        read << QStringLiteral("org.gnome.desktop.notifications") << QStringLiteral("show-banners");
        const std::optional<QVariant> showBanners = answer(read);
        // A desktop without the setting shows its banners.
        return showBanners && showBanners->metaType() == QMetaType::fromType<bool>() && !showBanners->toBool();
    }

    QDBusConnection bus_ = QDBusConnection::sessionBus();
};

}  // namespace

std::unique_ptr<DoNotDisturb> CreateDoNotDisturb() {
    return std::make_unique<DbusDoNotDisturb>();
}

}  // namespace movara::platform
