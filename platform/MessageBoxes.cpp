/*
 * Gives the answer a message box yields when it is closed without pressing a button, chosen from
 * its button set.
 */
#include "platform/MessageBoxes.h"

namespace movara::platform {

MessageAnswer EscapeAnswerOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        // Both sets that hold Cancel fall through to Cancel.
        case MessageButtons::YesNoCancel:
            break;
    }
    return MessageAnswer::Cancel;
}

}  // namespace movara::platform
