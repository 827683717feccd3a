/*
 * Builds the busy-wait group box from a check box, a label and a program text box. fill copies
 * settings into the controls, and store reads them back, re-splitting the typed text into names.
 * enablePrograms keeps the label and the box enabled only while the check box is ticked.
 */
#include "movara/settings/BusyWaitFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/AccessibleName.h"
#include "movara/settings/BusyProgramList.h"
#include "movara/settings/STR_REGI.h"

namespace movara {

BusyWaitFrame::BusyWaitFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("While You Are Busy"), parent),
      chkWaitWhileBusy_(new QCheckBox(QStringLiteral("Let breaks &wait while I'm busy"), this)),
      lblBusyPrograms_(new QLabel(QStringLiteral("Meeting &programs:"), this)),
      txtBusyPrograms_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("frWaitWhileBusy"));
    chkWaitWhileBusy_->setObjectName(QStringLiteral("chkWaitWhileBusy"));
    chkWaitWhileBusy_->setToolTip(QStringLiteral(
        "A full-screen window, a meeting program or the desktop's do-not-disturb holds the break until it ends"));
    lblBusyPrograms_->setObjectName(QStringLiteral("lblBusyPrograms"));
    // The label's &p mnemonic moves focus to the program box.
    lblBusyPrograms_->setBuddy(txtBusyPrograms_);
    txtBusyPrograms_->setObjectName(QStringLiteral("txtBusyPrograms"));
    txtBusyPrograms_->setToolTip(QStringLiteral("Program names separated by semicolons, for example zoom; pdfpc"));
    // The registry keeps the list as one string value of at most this many characters.
    txtBusyPrograms_->setMaxLength(kRegStringLength);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkWaitWhileBusy_);
    layout->addWidget(lblBusyPrograms_);
    layout->addWidget(txtBusyPrograms_);
    // toggled fires only when the state changes, so fill also calls enablePrograms itself.
    connect(chkWaitWhileBusy_, &QCheckBox::toggled, this, &BusyWaitFrame::enablePrograms);
}

void BusyWaitFrame::nameProgramsBox() {
    // The name is taken from the label's current text, so this must run after that text is final.
    txtBusyPrograms_->setAccessibleName(AccessibleNameFromLabel(*lblBusyPrograms_));
}

void BusyWaitFrame::fill(const Settings& settings) {
    chkWaitWhileBusy_->setChecked(settings.WaitWhileBusy);
    // The names are shown joined by "; ".
    txtBusyPrograms_->setText(BusyProgramsText(settings.BusyPrograms));
    // The list from its first name, which the box may be too narrow to show whole.
    txtBusyPrograms_->setCursorPosition(0);
    enablePrograms();
}

void BusyWaitFrame::store(Settings& settings) const {
    settings.WaitWhileBusy = chkWaitWhileBusy_->isChecked();
    // Typed text is split again on storing, so extra spaces and empty entries are not saved.
    settings.BusyPrograms = BusyProgramNames(txtBusyPrograms_->text());
}

void BusyWaitFrame::enablePrograms() {
    // The list only matters while breaks may wait.
    lblBusyPrograms_->setEnabled(chkWaitWhileBusy_->isChecked());
    txtBusyPrograms_->setEnabled(chkWaitWhileBusy_->isChecked());
}

}  // namespace movara
