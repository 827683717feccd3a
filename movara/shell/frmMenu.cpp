#include "movara/shell/frmMenu.h"

#include "common/STR_LANG.h"

namespace movara::shell {

frmMenu::frmMenu(Commands commands, const LangTable& lang)
    : commands_(std::move(commands)), mnuFile_(std::make_unique<QMenu>()) {
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuFile_->setAccessibleName(QStringLiteral("Movara"));

    addCommand("mnuOpen", QStringLiteral("Open &Movara"), lang, "OpenMovara", commands_.open);
    QAction* mnuOptions =
        addCommand("mnuOptions", QStringLiteral("&Options"), lang, "OptionsMovara", commands_.options);
    mnuOptions->setVisible(static_cast<bool>(commands_.options));
    mnuFile_->addSeparator()->setObjectName(QStringLiteral("dash"));
    mnuEndSession_ =
        addCommand("mnuEndSession", QStringLiteral("End &this Session"), lang, "EndSession", commands_.endSession);
    addCommand("mnuQuit", QStringLiteral("&Exit Movara"), lang, "QuitMovara", commands_.quit);

    // Set on every opening: many panels open the menu themselves, without asking us first.
    QObject::connect(mnuFile_.get(), &QMenu::aboutToShow, mnuFile_.get(),
                     [this] { mnuEndSession_->setVisible(commands_.sessionOnScreen && commands_.sessionOnScreen()); });
}

QAction* frmMenu::addCommand(const char* name, const QString& designCaption, const LangTable& lang, const char* langKey,
                             const std::function<void()>& command) {
    const QString caption = GetLangText(lang, QString::fromLatin1(langKey));
    QAction* action = mnuFile_->addAction(caption.isEmpty() ? designCaption : caption);
    action->setObjectName(QString::fromLatin1(name));
    // Queued, so that the command runs once the menu has closed: it may show a modal
    // window or end the program, menu included.
    QObject::connect(
        action, &QAction::triggered, mnuFile_.get(),
        [command] {
            if (command)
                command();
        },
        Qt::QueuedConnection);
    return action;
}

}  // namespace movara::shell
