#include "platform/IdleInhibitors.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace movara::platform {

namespace {

// Asked at most a few times an hour, with the activity timer waiting for the answer.
constexpr int kAnswerTimeoutMs = 500;
// The session manager's inhibit flag that keeps the session from being marked idle.
constexpr uint kInhibitIdle = 8;

// The services that keep the list of inhibitors. Screen-saver inhibitors (what video
// players take through org.freedesktop.ScreenSaver or the desktop portal) land in one of
// them: GNOME, Cinnamon and MATE in their session manager, KDE and Xfce in their power
// manager. A bare window manager keeps none: there, nothing counts as held.
QDBusMessage SessionManagerQuestion() {
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("IsInhibited"));
    question << kInhibitIdle;
    return question;
}

QDBusMessage PowerManagerQuestion() {
    return QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PowerManagement"), QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
        QStringLiteral("org.freedesktop.PowerManagement.Inhibit"), QStringLiteral("HasInhibit"));
}

bool AnswersYes(const QDBusConnection& bus, QDBusMessage question) {
    // A desktop service that is not running is not started just to be asked.
    question.setAutoStartService(false);
    const QDBusMessage reply = bus.call(question, QDBus::Block, kAnswerTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}

class DbusIdleInhibitors final : public IdleInhibitors {
public:
    bool held() override {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() &&
               (AnswersYes(bus, SessionManagerQuestion()) || AnswersYes(bus, PowerManagerQuestion()));
    }
};

}  // namespace

std::unique_ptr<IdleInhibitors> CreateIdleInhibitors() {
    return std::make_unique<DbusIdleInhibitors>();
}

}  // namespace movara::platform
