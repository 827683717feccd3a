// A second start shows the running copy's hidden application window through the
// window-finder library; the running copy hears of it and hides the window again
// (run through run-on-xvfb.sh, bare and under a window manager).
#include <gtest/gtest.h>

#include "platform/ShowRequests.h"
#include "wndlink/wndlink.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QTest>
#include <QWidget>

#include "wndlink/tests/TestDisplay.h"

namespace movara::platform {
namespace {

TEST(ShowRequestsX, EachShowOfTheHiddenWindowRunsTheHandlerOnceAndItStaysHidden) {
    wndlink::testing::TestDisplay x;
    QLibrary library(QDir(qEnvironmentVariable("MOVARA_PROGRAM_FOLDER")).filePath("wndlink"));
    const auto showWindow = reinterpret_cast<ShowWindowFunction>(library.resolve("fnShowWindow"));
    ASSERT_NE(showWindow, nullptr) << library.errorString().toStdString();

    QWidget applicationWindow;
    applicationWindow.setWindowTitle("Movara");
    const auto window = static_cast<Window>(applicationWindow.winId());
    int calls = 0;
    const std::unique_ptr<ShowRequests> requests = CreateShowRequests();
    requests->watch(applicationWindow, [&] { ++calls; });

    for (int request = 1; request <= 2; ++request) {
        SCOPED_TRACE(request);
        EXPECT_NE(showWindow(static_cast<int32_t>(window)), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls == request && !x.isViewable(window); }));
        // Whatever else the window manager did with the map and the activation has reached
        // the program after a round trip: no second call follows.
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, request);
        EXPECT_FALSE(x.isViewable(window));
        EXPECT_FALSE(applicationWindow.isVisible());
    }
}

TEST(ShowRequestsX, AWindowTheProgramShowsItselfIsNoRequest) {
    QWidget applicationWindow;
    int calls = 0;
    const std::unique_ptr<ShowRequests> requests = CreateShowRequests();
    requests->watch(applicationWindow, [&] { ++calls; });
    applicationWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&applicationWindow));
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(applicationWindow.isVisible());
}

}  // namespace
}  // namespace movara::platform
