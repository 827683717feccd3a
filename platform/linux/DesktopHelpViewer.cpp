#include "platform/HelpViewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace movara::platform {

namespace {

// Qt asks the desktop (its portal, or xdg-open and the like) and starts the handler with
// an argument list.
class DesktopHelpViewer final : public HelpViewer {
public:
    bool open(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

}  // namespace

std::unique_ptr<HelpViewer> CreateHelpViewer() {
    return std::make_unique<DesktopHelpViewer>();
}

}  // namespace movara::platform
