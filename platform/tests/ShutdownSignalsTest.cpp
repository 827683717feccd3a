/*
 * Checks that CloseDownOnSignals turns SIGTERM, SIGINT and SIGHUP into callback calls made later
 * from the Qt event loop on the application's thread, one call per signal. It also checks that
 * destroying the returned watch restores default handling while leaving an ignored signal ignored.
 */
#include "platform/ShutdownSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <csignal>

namespace movara::platform {
namespace {

// Passing no new action only reads the current handler.
void (*DispositionOf(int signalNumber))(int) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

TEST(ShutdownSignals, EachSignalClosesDownOnceFromTheEventLoop) {
    int calls = 0;
    bool onUiThread = true;
    const auto watch = CloseDownOnSignals([&] {
        ++calls;
        onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    int expected = 0;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        ASSERT_EQ(std::raise(signalNumber), 0);
        // raise runs the handler before it returns, so an unchanged count shows the callback was
        // deferred.
        EXPECT_EQ(calls, expected) << "ran inside the signal handler";
        ++expected;
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= expected; }));
        EXPECT_EQ(calls, expected);
    }
    // Two requests before the loop runs are two calls.
    std::raise(SIGTERM);
    std::raise(SIGTERM);
    expected += 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= expected; }));
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(onUiThread);
}

TEST(ShutdownSignals, TheWatchLeavesIgnoredSignalsIgnoredAndRestoresTheRest) {
    // SIGHUP is ignored before the watch starts, so raising it below neither ends the process nor
    // calls back.
    const auto previousHup = std::signal(SIGHUP, SIG_IGN);
    int calls = 0;
    {
        const auto watch = CloseDownOnSignals([&] { ++calls; });
        EXPECT_EQ(DispositionOf(SIGHUP), SIG_IGN);
        EXPECT_NE(DispositionOf(SIGTERM), SIG_DFL);
        std::raise(SIGHUP);
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(DispositionOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(DispositionOf(SIGINT), SIG_DFL);
    std::signal(SIGHUP, previousHup);
}

}  // namespace
}  // namespace movara::platform
