#pragma once
#include "platform/MessageBoxes.h"

#include <deque>
#include <functional>
#include <vector>

namespace movara::platform {

// Answers message boxes and modal windows with what the test gave it in advance, in
// order, and records what was shown. Nothing waits for a person: a box without a
// prepared answer is closed (EscapeAnswerOf), and so is a modal window that the
// prepared action left open.
class FakeMessageBoxes final : public MessageBoxes {
public:
    // Acts on a modal window while it shows: clicks, keys, a clock moved on.
    using ModalAction = std::function<void(QDialog&)>;

    void answerNextMessage(MessageAnswer answer) {
        messageAnswers_.push_back(answer);
    }
    void answerNextModal(ModalAction action) {
        modalActions_.push_back(std::move(action));
    }

    MessageAnswer showMessage(QWidget* parent, const MessageBoxRequest& request) override;
    int runModal(QDialog& dialog) override;

    std::vector<MessageBoxRequest> shownMessages;
    std::vector<QString> shownModals;  // the windows' object names

private:
    std::deque<MessageAnswer> messageAnswers_;
    std::deque<ModalAction> modalActions_;
};

}  // namespace movara::platform
