#pragma once
// The start-up question: "Would you like to view the program options now?"
#include "movara/settings/QuestionWindow.h"

namespace movara {

class frmAskOptions final : public QuestionWindow {
public:
    explicit frmAskOptions(const QuestionServices& services, QWidget* parent = nullptr);

    // True only when the user said yes; a window closed from its frame says no.
    bool ShowOptions() const {
        return answer();
    }
};

}  // namespace movara
