#pragma once
// The quit question: "Quitting Movara means it will not pop-up for breaks."
#include "movara/settings/QuestionWindow.h"

namespace movara {

class frmQuit final : public QuestionWindow {
public:
    explicit frmQuit(const QuestionServices& services, QWidget* parent = nullptr);

    // False only when the user chose Cancel; a window closed from its frame quits.
    bool IsQuit() const {
        return answer();
    }
};

}  // namespace movara
