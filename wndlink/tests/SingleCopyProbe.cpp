// A stand-in for the reminder in the end-to-end test: the single-copy step, then a
// window titled "Movara" until it is closed (kept hidden with --hidden, as the
// reminder's application window is). Prints "running <window>" once the display knows
// the window (0 when it has none); a second copy brings the first one forward and ends
// with kAnotherCopyRuns.
#include "movara/shell/SingleCopy.h"
#include "platform/WindowFinder.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {
constexpr int kAnotherCopyRuns = 3;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(movara::shell::kApplicationTitle);
    window.resize(300, 200);
    const auto finder = movara::platform::CreateWindowFinder();
    if (movara::shell::ShowRunningCopy(window, *finder, QCoreApplication::applicationDirPath()))
        return kAnotherCopyRuns;
    if (!app.arguments().contains(QStringLiteral("--hidden")))
        window.show();
    // The window exists on the display before the test hears of it.
    QGuiApplication::sync();
    std::printf("running %llu\n", static_cast<unsigned long long>(window.internalWinId()));
    std::fflush(stdout);
    return app.exec();
}
