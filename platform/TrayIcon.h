#pragma once
#include <QString>

#include <functional>
#include <memory>

class QIcon;
class QMenu;

namespace movara::platform {

// The program's icon in the desktop's notification area, with its tip and its menu.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // Puts the icon into the notification area; where the desktop has no tray nothing
    // shows and nothing fails.
    virtual void add(const QIcon& icon, const QString& tip) = 0;
    virtual void setTip(const QString& tip) = 0;
    // The menu the icon opens; not owned. Its entries are shown or hidden in its
    // aboutToShow, since many panels open the menu themselves.
    virtual void setMenu(QMenu* menu) = 0;
    // A click (trigger or double click) on the icon: the open request.
    virtual void onOpenRequest(std::function<void()> handler) = 0;
    virtual void remove() = 0;
};

// The desktop's notification area (needs a QApplication).
std::unique_ptr<TrayIcon> CreateTrayIcon();

}  // namespace movara::platform
