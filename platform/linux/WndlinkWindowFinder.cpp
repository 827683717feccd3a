/*
 * Loads the wndlink library on first use, trying at most once, and forwards window lookups to its
 * fnFindRunningApp and fnShowWindow. When the library or a function is missing, lookups answer 0
 * or false.
 */
#include "platform/linux/WndlinkWindowFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace movara::platform {

namespace {
// QLibrary adds the platform's prefix and suffix (libwndlink.so, wndlink.dll).
const QString kLibraryName = QStringLiteral("wndlink");
}  // namespace

WndlinkWindowFinder::WndlinkWindowFinder(QString firstFolder) : firstFolder_(std::move(firstFolder)) {}

void WndlinkWindowFinder::load() {
    if (loadTried_)
        return;
    loadTried_ = true;
    // The program's folder (build tree, portable copy), the installed private folder, then
    // the system's library search.
    const QDir folder(firstFolder_);
    // Example with firstFolder /opt/x/bin: first /opt/x/bin/wndlink, then
    // /opt/x/bin/../lib/movara/wndlink, then plain wndlink for the system's search.
    for (const QString& name : {folder.filePath(kLibraryName),
                                folder.filePath(QStringLiteral("../lib/movara/")) + kLibraryName, kLibraryName}) {
        library_.setFileName(name);
        if (library_.load())
            break;
    }
    if (!library_.isLoaded())
        return;
    // resolve gives null for a missing symbol, which leaves that function unavailable.
    findRunningApp_ = reinterpret_cast<FindRunningAppFunction>(library_.resolve("fnFindRunningApp"));
    showWindow_ = reinterpret_cast<ShowWindowFunction>(library_.resolve("fnShowWindow"));
}

WindowHandle WndlinkWindowFinder::findRunningApp(const QString& programFolder) {
    load();
    if (!findRunningApp_)
        return 0;
    // The folder is passed in the file system's local 8-bit encoding.
    return findRunningApp_(QFile::encodeName(programFolder).constData());
}

bool WndlinkWindowFinder::showWindow(WindowHandle window) {
    load();
    return showWindow_ && showWindow_(window) != 0;
}

std::unique_ptr<WindowFinder> CreateWindowFinder() {
    return std::make_unique<WndlinkWindowFinder>(QCoreApplication::applicationDirPath());
}

}  // namespace movara::platform
