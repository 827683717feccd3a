#pragma once
#include "platform/WindowFinder.h"
#include "wndlink/wndlink.h"

#include <QLibrary>

namespace movara::platform {

// Resolves the library's functions on the first call, once: from firstFolder, else by
// its bare name through the system's library search. Every failure reads as "none".
class WndlinkWindowFinder final : public WindowFinder {
public:
    explicit WndlinkWindowFinder(QString firstFolder);

    WindowHandle findRunningApp(const QString& programFolder) override;
    bool showWindow(WindowHandle window) override;

private:
    void load();

    QString firstFolder_;
    bool loadTried_ = false;
    QLibrary library_;
    FindRunningAppFunction findRunningApp_ = nullptr;
    ShowWindowFunction showWindow_ = nullptr;
};

}  // namespace movara::platform
