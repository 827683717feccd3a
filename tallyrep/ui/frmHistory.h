#pragma once
// The date-range window: From and To in the locale's short date form, each with a
// calendar to pick from.
#include "tallyrep/report/ReportRange.h"

#include <QDialog>

class QDateEdit;

namespace movara::platform {
class Clock;
}

namespace movara {
class LangTable;
}

namespace movara::tallyrep {

class frmHistory final : public QDialog {
    Q_OBJECT
public:
    frmHistory(const LangTable& language, const platform::Clock& clock, QWidget* parent = nullptr);

    // After the window closed: the two days after OK, From -1 after All Dates, 0 and 0
    // after Cancel (or when the window was closed otherwise).
    ReportRange range() const {
        return range_;
    }

private:
    void cmdOK_Click();
    void cmdNoDate_Click();
    void cmdCancel_Click();

    QDateEdit* calDate_[2] = {};
    ReportRange range_;
};

}  // namespace movara::tallyrep
