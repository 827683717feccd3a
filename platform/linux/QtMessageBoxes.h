#pragma once
#include "platform/MessageBoxes.h"

namespace movara::platform {

// Qt's message box and QDialog::exec.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer showMessage(QWidget* parent, const MessageBoxRequest& request) override;
    int runModal(QDialog& dialog) override;
};

}  // namespace movara::platform
