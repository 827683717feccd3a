/*
 * Maps a message request onto a QMessageBox icon and standard buttons, runs the box modally, and
 * maps the pressed button back to a MessageAnswer. An icon or button set outside the listed cases
 * falls back to no icon or a lone Ok.
 */
#include "platform/linux/QtMessageBoxes.h"

#include <QDialog>
#include <QMessageBox>

namespace movara::platform {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    // Reached for None and for any value outside the enum's listed cases.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    // Reached for Ok and for any value outside the enum's listed cases.
    return QMessageBox::Ok;
}

}  // namespace

MessageAnswer QtMessageBoxes::showMessage(QWidget* parent, const MessageBoxRequest& request) {
    QMessageBox box(iconOf(request.icon), request.title, request.text, buttonsOf(request.buttons), parent);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        // exec returns a code that is none of these when the box ends without one of its buttons.
        default:
            break;
    }
    // Any other code is answered as the button set's escape answer.
    return EscapeAnswerOf(request.buttons);
}

int QtMessageBoxes::runModal(QDialog& dialog) {
    // Returns the result code QDialog::exec gives once the dialog closes.
    return dialog.exec();
}

// Each call returns a new, independent instance.
std::unique_ptr<MessageBoxes> CreateMessageBoxes() {
    return std::make_unique<QtMessageBoxes>();
}

}  // namespace movara::platform
