#pragma once
#include <QString>

#include <memory>

class QDialog;
class QWidget;

namespace movara::platform {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Message boxes and modal windows. Every window shows them through this one object, so
// that a test can answer them ahead of time and a modal show never waits for a person.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally over parent (may be null) and gives the button pressed;
    // closing the box gives EscapeAnswerOf its buttons.
    virtual MessageAnswer showMessage(QWidget* parent, const MessageBoxRequest& request) = 0;
    // Shows the window modally until it is done, and gives its result code.
    virtual int runModal(QDialog& dialog) = 0;
};

// Message boxes and modal windows on the desktop (needs a QApplication).
std::unique_ptr<MessageBoxes> CreateMessageBoxes();

// What closing a box with these buttons answers.
MessageAnswer EscapeAnswerOf(MessageButtons buttons);

}  // namespace movara::platform
