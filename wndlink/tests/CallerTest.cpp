// The caller side: the reminder's loader of the library, and two copies of a small
// program that uses it (SingleCopyProbe.cpp).
#include <gtest/gtest.h>

#include "platform/linux/WndlinkWindowFinder.h"
#include "testing/TempFolder.h"
#include "wndlink/linux/RunningProgram.h"
#include "wndlink/wndlink.h"

#include <QDir>
#include <QLibrary>
#include <QProcess>

#include "wndlink/tests/TestDisplay.h"

namespace {

using movara::platform::WndlinkWindowFinder;
using wndlink::testing::TestDisplay;

QString ProgramFolder() {
    return qEnvironmentVariable("MOVARA_PROGRAM_FOLDER");
}

TEST(WindowFinderLoader, MissingLibraryOrFunctionsFindNothing) {
    TestDisplay x;
    const Window window = x.create("Movara");
    movara::testing::TempFolder empty;
    for (const QString& folder : {empty.path(), qEnvironmentVariable("WNDLINK_STUB_FOLDER")}) {
        SCOPED_TRACE(folder.toStdString());
        WndlinkWindowFinder finder(folder);
        EXPECT_EQ(finder.findRunningApp(ProgramFolder()), 0);
        EXPECT_FALSE(finder.showWindow(static_cast<int32_t>(window)));
    }
}

TEST(WindowFinderLoader, LoadsTheLibraryFromTheProgramFolder) {
    TestDisplay x;
    const Window window = x.create("Movara", "", false);
    WndlinkWindowFinder finder(ProgramFolder());
    EXPECT_EQ(finder.findRunningApp(ProgramFolder()), static_cast<int32_t>(window));
    EXPECT_TRUE(finder.showWindow(static_cast<int32_t>(window)));
    EXPECT_TRUE(x.waitFor([&] { return x.isViewable(window); }));
}

// One copy of the probe program, on the test's display.
class ProbeCopy {
public:
    explicit ProbeCopy(const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The probe is not in the program folder: it finds the library through the
        // system's library search.
        environment.insert("LD_LIBRARY_PATH", ProgramFolder());
        process_.setProcessEnvironment(environment);
        process_.start(qEnvironmentVariable("WNDLINK_PROBE"), arguments);
    }
    ~ProbeCopy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The window of a copy that runs; None when it ended instead.
    Window runningWindow() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return None;
        const QByteArray line = process_.readLine().trimmed();
        return line.startsWith("running ") ? line.mid(8).toULong() : None;
    }
    bool ended() {
        return process_.waitForFinished(10000);
    }
    int exitCode() const {
        return process_.exitCode();
    }
    pid_t pid() const {
        return static_cast<pid_t>(process_.processId());
    }

private:
    QProcess process_;
};

// A copy's window once it is on screen and, under a window manager, managed: while
// the manager takes a window into its frame the window is briefly nowhere to be found.
Window ShownWindow(TestDisplay& x, ProbeCopy& copy) {
    const Window window = copy.runningWindow();
    const bool shown = window != None && x.waitFor([&] {
        return x.isViewable(window) && (!x.windowManagerRuns() || x.isManaged(window));
    });
    return shown ? window : None;
}

TEST(SingleCopyEndToEnd, SecondStartBringsTheFirstCopyForwardAndEnds) {
    TestDisplay x;
    ProbeCopy first;
    const Window firstWindow = ShownWindow(x, first);
    ASSERT_NE(firstWindow, None);
    x.raise(x.create("Other"));
    if (x.windowManagerRuns())
        x.iconify(firstWindow);

    ProbeCopy second;
    ASSERT_TRUE(second.ended());
    EXPECT_EQ(second.exitCode(), 3);

    EXPECT_TRUE(x.waitFor([&] { return x.isViewable(firstWindow) && x.topmost() == firstWindow; }));
    EXPECT_FALSE(x.isMinimised(firstWindow));
}

TEST(SingleCopyEndToEnd, ACopyWhoseWindowIsHiddenIsFoundAndShown) {
    TestDisplay x;
    ProbeCopy first({"--hidden"});
    const Window firstWindow = first.runningWindow();
    ASSERT_NE(firstWindow, None);
    x.raise(x.create("Other"));

    ProbeCopy second;
    ASSERT_TRUE(second.ended());
    EXPECT_EQ(second.exitCode(), 3);

    EXPECT_TRUE(x.waitFor([&] { return x.isViewable(firstWindow) && x.topmost() == firstWindow; }));
}

TEST(SingleCopyEndToEnd, CloseRequestEndsTheRunningCopy) {
    TestDisplay x;
    QLibrary library(QDir(ProgramFolder()).filePath("wndlink"));
    const auto close = reinterpret_cast<WndlinkFunction>(library.resolve("fnwndlink"));
    ASSERT_NE(close, nullptr);

    movara::testing::TempFolder withProgram;
    const QString programFile = withProgram.write("movara", "program");
    for (const QString& folder : {withProgram.path(), withProgram.path() + "/elsewhere"}) {
        SCOPED_TRACE(folder.toStdString());
        ProbeCopy copy;
        ASSERT_NE(ShownWindow(x, copy), None);

        EXPECT_EQ(close(QFile::encodeName(folder).constData()), 0);

        // With its program file there, the wait lasts until the copy has ended.
        if (folder == withProgram.path())
            EXPECT_FALSE(wndlink::ProgramBusy(programFile.toStdString(), copy.pid()));
        ASSERT_TRUE(copy.ended());
        EXPECT_EQ(copy.exitCode(), 0);
    }
}

}  // namespace
