/*
 * Records each box or modal window shown, then plays the test's next queued answer or action, in
 * the order the test queued them.
 */
#include "platform/fake/FakeMessageBoxes.h"

#include <QDialog>

namespace movara::platform {

MessageAnswer FakeMessageBoxes::showMessage(QWidget*, const MessageBoxRequest& request) {
    shownMessages.push_back(request);
    if (messageAnswers_.empty())
        return EscapeAnswerOf(request.buttons);
    const MessageAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

int FakeMessageBoxes::runModal(QDialog& dialog) {
    shownModals.push_back(dialog.objectName());
    dialog.setModal(true);
    dialog.show();
    if (!modalActions_.empty()) {
        const ModalAction action = std::move(modalActions_.front());
        modalActions_.pop_front();
        action(dialog);
    }
    // A window still open after the action, or when no action was queued, is rejected, so its
    // result reads as rejected.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

}  // namespace movara::platform
