#pragma once
// The options dialog's frame frWaitWhileBusy: whether a due break waits while the user is
// busy (a full-screen window, a meeting program, the desktop's do-not-disturb), and the
// meeting programs, typed as names separated by semicolons.
#include <QGroupBox>

#include "movara/settings/Settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace movara {

class BusyWaitFrame final : public QGroupBox {
public:
    explicit BusyWaitFrame(QWidget* parent);

    void fill(const Settings& settings);
    void store(Settings& settings) const;

    // The dialog watches the box for changes (and every check box of its own).
    QLineEdit* programsBox() const {
        return txtBusyPrograms_;
    }
    // Once the language texts are in: the program box is named after its label.
    void nameProgramsBox();

private:
    void enablePrograms();

    QCheckBox* chkWaitWhileBusy_;
    QLabel* lblBusyPrograms_;
    QLineEdit* txtBusyPrograms_;
};

}  // namespace movara
