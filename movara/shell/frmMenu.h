#pragma once
// The menu of the notification-area icon. frmMenu is never shown itself; it holds the
// pop-up menu mnuFile: Open, Options, a separator, End this Session, Exit.
#include <QMenu>

#include <functional>
#include <memory>

namespace movara {
class LangTable;
}

namespace movara::shell {

class frmMenu {
public:
    // What the entries do. An empty `options` hides Options; End this Session shows only
    // while sessionOnScreen() says so.
    struct Commands {
        std::function<void()> open;
        std::function<void()> options;
        std::function<void()> endSession;
        std::function<void()> quit;
        std::function<bool()> sessionOnScreen;
    };

    frmMenu(Commands commands, const LangTable& lang);

    QMenu* menu() {
        return mnuFile_.get();
    }

private:
    QAction* addCommand(const char* name, const QString& designCaption, const LangTable& lang, const char* langKey,
                        const std::function<void()>& command);

    Commands commands_;
    std::unique_ptr<QMenu> mnuFile_;
    QAction* mnuEndSession_ = nullptr;
};

}  // namespace movara::shell
