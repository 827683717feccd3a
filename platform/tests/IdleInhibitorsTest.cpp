// Idle inhibitors against desktop services of the test's own on a session bus of its own
// (the test runs under dbus-run-session); the test itself plays the video player.
#include <gtest/gtest.h>

#include "platform/IdleInhibitors.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <map>
#include <memory>
#include <vector>

namespace movara::platform {
namespace {

// The inhibitors a desktop keeps, with their flags (the session manager's: 4 suspend,
// 8 idle).
class InhibitorList {
public:
    // Cookies are pre-incremented from 1 upwards, so the first add returns 1 and the second 2.
    // Each call stores its flags under a new cookie.
    uint add(uint flags) {
        QMutexLocker lock(&mutex_);
        flags_[++lastCookie_] = flags;
        return lastCookie_;
    }
    // Erasing by key does nothing for a cookie that was never handed out or is already removed.
    void remove(uint cookie) {
        QMutexLocker lock(&mutex_);
        flags_.erase(cookie);
    }
    // Returns true if any held inhibitor shares a bit with flags. For example, held 4 asked with 8
    // gives 4 & 8 = 0, which is false; held 12 asked with 8 is true.
    bool any(uint flags) const {
        QMutexLocker lock(&mutex_);
        for (const auto& [cookie, held] : flags_) {
            if ((held & flags) != 0)
                return true;
        }
        return false;
    }

private:
    // Mutable so that the const any() can lock it as well.
    mutable QMutex mutex_;
    std::map<uint, uint> flags_;
    uint lastCookie_ = 0;
};

constexpr uint kIdle = 8;
constexpr uint kSuspend = 4;

// What video players call on any desktop that offers it.
class ScreenSaverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    explicit ScreenSaverService(InhibitorList& list) : list_(list) {}
public slots:
    // Records an idle inhibitor whatever the two arguments say.
    uint Inhibit(const QString&, const QString&) {
        return list_.add(kIdle);
    }
    void UnInhibit(uint cookie) {
        list_.remove(cookie);
    }

private:
    InhibitorList& list_;
};

// The power manager of KDE and Xfce.
class PowerManagerService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PowerManagement.Inhibit")
public:
    explicit PowerManagerService(InhibitorList& list) : list_(list) {}
public slots:
    // Any inhibitor of either kind, idle or suspend, makes this answer true.
    bool HasInhibit() {
        return list_.any(kIdle | kSuspend);
    }

private:
    InhibitorList& list_;
};

// The session manager of GNOME, Cinnamon and MATE.
class SessionManagerService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    explicit SessionManagerService(InhibitorList& list) : list_(list) {}
public slots:
    // Only the fourth argument, the flags, is kept; the other arguments are ignored.
    uint Inhibit(const QString&, uint, const QString&, uint flags) {
        return list_.add(flags);
    }
    void Uninhibit(uint cookie) {
        list_.remove(cookie);
    }
    bool IsInhibited(uint flags) {
        return list_.any(flags);
    }

private:
    InhibitorList& list_;
};

// One service name, its object path and its object. The caller creates the object with new, and
// FakeDesktop's destructor releases it through deleteLater.
struct Export {
    const char* service;
    const char* path;
    QObject* object;
};

// One desktop's services, answering from a thread of their own, since the program
// waits for their answers.
class FakeDesktop {
public:
    explicit FakeDesktop(std::vector<Export> exports) : exports_(std::move(exports)) {
        // All of this desktop's services share one named connection, so the destructor can drop
        // them together by that name.
        bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-desktop"));
        for (const Export& e : exports_) {
            EXPECT_TRUE(bus_.registerObject(QString::fromLatin1(e.path), e.object, QDBusConnection::ExportAllSlots));
            EXPECT_TRUE(bus_.registerService(QString::fromLatin1(e.service)));
            // Objects are moved only after registration, and the thread is started once, after
            // every object has been moved.
            e.object->moveToThread(&thread_);
        }
        thread_.start();
    }
    ~FakeDesktop() {
        for (const Export& e : exports_) {
            bus_.unregisterObject(QString::fromLatin1(e.path));
            bus_.unregisterService(QString::fromLatin1(e.service));
            // Deleted in their own thread, which their registration on the bus expects.
            e.object->deleteLater();
        }
        // The thread is stopped and waited for before the connection is dropped.
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(bus_.name());
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

private:
    std::vector<Export> exports_;
    QDBusConnection bus_{QString()};
    QThread thread_;
};

// A call as a video player makes it; the first answer.
QVariant PlayerCalls(const char* service, const char* path, const char* interface, const char* method,
                     const QVariantList& arguments) {
    // The call goes through the process's shared session-bus connection, a different connection
    // from the fake desktop's, as a separate player's would. It blocks until the answer arrives.
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(interface), QString::fromLatin1(method));
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    // Any reply that is not a ReplyMessage fails here with its error text. value(0) gives an empty
    // QVariant when the reply has no arguments, for example after UnInhibit.
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply.arguments().value(0);
}

class IdleInhibitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    }
    InhibitorList list_;
    // Created in the fixture, before any FakeDesktop exists, so the inhibitors must find services
    // that appear later.
    std::unique_ptr<IdleInhibitors> inhibitors_ = CreateIdleInhibitors();
};

TEST_F(IdleInhibitorsTest, AFilmHeldThroughTheScreenSaverCountsOnAPowerManagerDesktop) {
    const FakeDesktop desktop(
        {{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", new ScreenSaverService(list_)},
         {"org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
          new PowerManagerService(list_)}});
    EXPECT_FALSE(inhibitors_->held());
    // The cookie returned here is handed back unchanged to UnInhibit.
    const QVariant cookie = PlayerCalls("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                        "org.freedesktop.ScreenSaver", "Inhibit", {"player", "Playing a film"});
    EXPECT_TRUE(inhibitors_->held());
    PlayerCalls("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                "UnInhibit", {cookie});
    EXPECT_FALSE(inhibitors_->held());
}

TEST_F(IdleInhibitorsTest, OnlyAnIdleInhibitorCountsOnASessionManagerDesktop) {
    const FakeDesktop desktop(
        {{"org.gnome.SessionManager", "/org/gnome/SessionManager", new SessionManagerService(list_)}});
    const auto inhibit = [](uint flags) {
        return PlayerCalls("org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
                           "Inhibit", {"player", 0u, "Playing", flags});
    };
    // Flags 4 alone do not count, since 4 & 8 = 0. This inhibitor stays registered for the rest of
    // the test, so the last check also shows that it is still ignored.
    const QVariant suspendOnly = inhibit(kSuspend);
    EXPECT_FALSE(inhibitors_->held()) << "a download keeping the computer awake";
    // Flags 12 include the idle bit 8, so this one counts.
    const QVariant film = inhibit(kSuspend | kIdle);
    EXPECT_TRUE(inhibitors_->held());
    PlayerCalls("org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Uninhibit",
                {film});
    EXPECT_FALSE(inhibitors_->held());
}

// No FakeDesktop is created, so none of the services are on the bus.
TEST_F(IdleInhibitorsTest, ADesktopWithoutSuchServicesHoldsNone) {
    EXPECT_FALSE(inhibitors_->held());
}

// Not in the fixture, so the bus is not required; with or without a bus, nothing may be held.
TEST(IdleInhibitorsWithoutBus, NothingIsHeld) {
    EXPECT_FALSE(CreateIdleInhibitors()->held());
}

}  // namespace
}  // namespace movara::platform

#include "IdleInhibitorsTest.moc"
