// The desktop notifications against a notification service of the test's own, on a
// session bus of its own (the test runs under dbus-run-session).
#include <gtest/gtest.h>

#include "platform/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QThread>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace movara::platform {
namespace {

// One Notify call as recorded by the fake service, with only the fields the tests check.
struct NotifyCall {
    uint replacesId;
    QString summary;
    QString body;
    QStringList actions;
    int timeoutMs;
};

// What a desktop's notification service does, as far as the program relies on it. It
// lives in a thread of its own, since the program waits for its answers.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // "actions" is offered by default; one test removes it and expects show to refuse.
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    // A service that reports a click at once, before its answer to Notify.
    bool clickAtOnce = false;

    // The getters copy the records under the mutex, because the service thread writes them while
    // the test thread reads.
    std::vector<NotifyCall> notifyCalls() const {
        QMutexLocker lock(&mutex_);
        return notifyCalls_;
    }
    std::vector<uint> closeCalls() const {
        QMutexLocker lock(&mutex_);
        return closeCalls_;
    }
    uint lastId() const {
        QMutexLocker lock(&mutex_);
        return lastId_;
    }

public slots:
    QStringList GetCapabilities() {
        return capabilities;
    }
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int timeoutMs) {
        // A replacesId of 0 gets a fresh id counting up from 1; any other value is answered with
        // that same id.
        uint id = replacesId;
        {
            QMutexLocker lock(&mutex_);
            if (id == 0)
                id = ++lastId_;
            notifyCalls_.push_back({replacesId, summary, body, actions, timeoutMs});
        }
        // The signal goes out before Notify's reply, which lets a test check that shown is still
        // reported before clicked.
        if (clickAtOnce)
            emit ActionInvoked(id, QStringLiteral("default"));
        return id;
    }
    void CloseNotification(uint id) {
        {
            QMutexLocker lock(&mutex_);
            closeCalls_.push_back(id);
        }
        // Reason 3 is the one the notification specification uses for a close by
        // CloseNotification.
        emit NotificationClosed(id, 3);
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    mutable QMutex mutex_;
    std::vector<NotifyCall> notifyCalls_;
    std::vector<uint> closeCalls_;
    uint lastId_ = 0;
};

// What the handlers were called with, in order.
struct Outcomes {
    QStringList seen;

    // Handlers for shown, clicked and closed, in that order. Each appends its prefix and event
    // name, so one Outcomes can tell two notifications apart.
    DesktopNotifications::Handlers handlers(const QString& name = {}) {
        return {[this, name] { seen << name + QStringLiteral("shown"); },
                [this, name] { seen << name + QStringLiteral("clicked"); },
                [this, name] {
                    seen << name + QStringLiteral("closed");
                }};
    }
};

class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The notifications object is made before any service exists, so a test that never starts
        // one sees no service.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        notifications_ = CreateDesktopNotifications();
    }

    void TearDown() override {
        // The notifications object is dropped first, so nothing calls the service while it is
        // taken down.
        notifications_.reset();
        // Tests that never started a service have nothing more to tear down.
        if (!service_)
            return;
        serviceBus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        serviceBus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        // Deleted in its own thread, which its registration on the bus expects.
        service_->deleteLater();
        thread_.quit();
        // wait returns only after the service's thread has ended, so the private connection is
        // dropped last.
        thread_.wait();
        QDBusConnection::disconnectFromBus(serviceBus_.name());
    }

    NotificationService& startService() {
        service_ = new NotificationService;
        // A separate connection makes the service a different sender on the bus from the program's
        // own session-bus connection.
        serviceBus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("test-service"));
        EXPECT_TRUE(serviceBus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), service_,
                                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        EXPECT_TRUE(serviceBus_.registerService(QStringLiteral("org.freedesktop.Notifications")));
        // In its own thread the service can answer while the test thread is blocked in a call to
        // it.
        service_->moveToThread(&thread_);
        thread_.start();
        return *service_;
    }

    // The service's report about a notification, sent from its own thread.
    void serviceEmits(std::function<void(NotificationService&)> report) {
        // The report runs in the service's thread, and the test waits until it finishes, so
        // signals leave in the order written.
        QMetaObject::invokeMethod(
            service_, [this, report] { report(*service_); }, Qt::BlockingQueuedConnection);
    }

    // A call to the service and back: the bus keeps the order of what one sender sends,
    // so every report the service sent before its answer has reached the program, and
    // runs once events are processed.
    static void roundTrip() {
        // A blocking call: its reply comes after every signal the service sent earlier, and
        // processEvents then delivers them.
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities")));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<DesktopNotifications> notifications_;
    NotificationService* service_ = nullptr;
    QThread thread_;
    // Holds a connection with no name until startService connects it.
    QDBusConnection serviceBus_{QString()};
};

TEST_F(DesktopNotificationsTest, NoServiceMeansNothingShowsAndNothingIsReported) {
    Outcomes outcomes;
    // Without a registered service, show must fail and no handler may run later.
    EXPECT_FALSE(notifications_->show("Title", "Text", 15000, outcomes.handlers()));
    roundTrip();
    EXPECT_TRUE(outcomes.seen.isEmpty());
}

TEST_F(DesktopNotificationsTest, AServiceThatCannotReportAClickIsNotUsed) {
    NotificationService& service = startService();
    // Without "actions" a click cannot be reported, so show must refuse before any Notify reaches
    // the service.
    service.capabilities = {QStringLiteral("body")};
    Outcomes outcomes;
    EXPECT_FALSE(notifications_->show("Title", "Text", 15000, outcomes.handlers()));
    EXPECT_TRUE(service.notifyCalls().empty());
}

TEST_F(DesktopNotificationsTest, ShownThenClickedReportsEachOnceAndNotTheCloseThatFollows) {
    NotificationService& service = startService();
    Outcomes outcomes;
    ASSERT_TRUE(notifications_->show("Time to stretch", "Stand up now", 15000, outcomes.handlers()));
    EXPECT_TRUE(outcomes.seen.isEmpty()) << "handlers run from the event loop, not inside show()";

    const std::vector<NotifyCall> calls = service.notifyCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].summary, "Time to stretch");
    EXPECT_EQ(calls[0].body, "Stand up now");
    EXPECT_EQ(calls[0].timeoutMs, 15000);
    // The actions list holds the "default" key followed by its label, which makes two entries.
    EXPECT_EQ(calls[0].actions.value(0), "default");
    EXPECT_EQ(calls[0].actions.size(), 2);

    // The shown handler has to run first, since it is queued through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.seen.isEmpty(); }));
    serviceEmits([](NotificationService& s) {
        emit s.ActionInvoked(1, QStringLiteral("default"));
        // The close with reason 2 that follows a click must not add "closed".
        emit s.NotificationClosed(1, 2);
    });
    roundTrip();
    EXPECT_EQ(outcomes.seen, QStringList({"shown", "clicked"}));
}

TEST_F(DesktopNotificationsTest, ExpiredOrDismissedIsClosedWithoutAnswer) {
    NotificationService& service = startService();
    // Reasons 1 and 2 are a notification that expired and one the user dismissed.
    for (const uint reason : {1u, 2u}) {
        SCOPED_TRACE(reason);
        Outcomes outcomes;
        ASSERT_TRUE(notifications_->show("Title", "Text", 15000, outcomes.handlers()));
        serviceEmits([id = service.lastId(), reason](NotificationService& s) {
            emit s.ActionInvoked(id + 100, QStringLiteral("default"));  // another program's
            emit s.NotificationClosed(id, reason);
        });
        roundTrip();
        EXPECT_EQ(outcomes.seen, QStringList({"shown", "closed"}));
    }
    // The second round's Notify carries 0 as replacesId, because the first notification had
    // already closed.
    EXPECT_EQ(service.notifyCalls().at(1).replacesId, 0u) << "a closed notification is not replaced";
}

TEST_F(DesktopNotificationsTest, AClickReportedBeforeTheAnswerStillComesAfterShown) {
    NotificationService& service = startService();
    // The click arrives before Notify's reply, yet "shown" must still come first.
    service.clickAtOnce = true;
    Outcomes outcomes;
    ASSERT_TRUE(notifications_->show("Title", "Text", 15000, outcomes.handlers()));
    roundTrip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.seen.size() == 2; }));
    EXPECT_EQ(outcomes.seen, QStringList({"shown", "clicked"}));
}

TEST_F(DesktopNotificationsTest, HideClosesTheNotificationWithoutReportingIt) {
    NotificationService& service = startService();
    Outcomes outcomes;
    ASSERT_TRUE(notifications_->show("Title", "Text", 15000, outcomes.handlers()));
    notifications_->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.closeCalls().empty(); }));
    // 1 is the first id the service hands out.
    EXPECT_EQ(service.closeCalls(), std::vector<uint>{1});
    roundTrip();
    EXPECT_TRUE(outcomes.seen.isEmpty());
}

TEST_F(DesktopNotificationsTest, ANewNotificationReplacesTheOneShowingAndItsHandlers) {
    NotificationService& service = startService();
    Outcomes outcomes;
    ASSERT_TRUE(notifications_->show("First", "Text", 15000, outcomes.handlers("first ")));
    ASSERT_TRUE(notifications_->show("Second", "Text", 15000, outcomes.handlers("second ")));
    // The second show replaces id 1, so the later close of id 1 is reported only to the second
    // handlers.
    EXPECT_EQ(service.notifyCalls().at(1).replacesId, 1u);
    serviceEmits([](NotificationService& s) { emit s.NotificationClosed(1, 1); });
    roundTrip();
    EXPECT_EQ(outcomes.seen, QStringList({"second shown", "second closed"}));
}

// Run without a session bus (its address names no socket).
TEST(DesktopNotificationsWithoutBus, ShowAnswersFalse) {
    // Fails at once if a bus is reachable, since the test would otherwise not prove anything.
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    Outcomes outcomes;
    EXPECT_FALSE(CreateDesktopNotifications()->show("Title", "Text", 15000, outcomes.handlers()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(outcomes.seen.isEmpty());
}

}  // namespace
}  // namespace movara::platform

#include "DesktopNotificationsTest.moc"
