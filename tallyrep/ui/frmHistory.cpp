/*
 * Builds the modal window that asks for a From and a To day, preset by the given clock to the
 * current month. Each of the three buttons stores a ReportRange and then closes the window. OK
 * stores the two picked days as day numbers, All Dates stores From -1, and Cancel stores an empty
 * range and rejects. The caller reads range() after the window has returned.
 */
#include "tallyrep/ui/frmHistory.h"

#include "common/UtilityLibrary.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/ControlArray.h"
#include "platform/Clock.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace movara::tallyrep {

frmHistory::frmHistory(const LangTable& language, const platform::Clock& clock, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Selection Report Criteria"));

    auto* grid = new QGridLayout(this);
    const QString shortDate = QLocale().dateFormat(QLocale::ShortFormat);
    const char* captions[2] = {"From:", "To:"};
    const char* labelNames[2] = {"lblFrom", "lblTo"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setObjectName(QString::fromLatin1(labelNames[i]));
        // The two date fields are named as a control array, calDate(0) and calDate(1) as
        // ControlArrayName builds them, matching the lblFrom and lblTo pairing by index.
        calDate_[i] = new QDateEdit(this);
        calDate_[i]->setObjectName(ControlArrayName(QStringLiteral("calDate"), i));
        calDate_[i]->setCalendarPopup(true);
        calDate_[i]->setDisplayFormat(shortDate);
        // With the buddy set, the label's mnemonic moves focus to its date field.
        label->setBuddy(calDate_[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(calDate_[i], i, 1);
    }

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const char* caption, void (frmHistory::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
        return button;
    };
    // As the default button, OK is what Enter presses.
    addButton("cmdOK", "OK", &frmHistory::cmdOK_Click)->setDefault(true);
    addButton("cmdNoDate", "All Dates", &frmHistory::cmdNoDate_Click);
    addButton("cmdCancel", "Cancel", &frmHistory::cmdCancel_Click);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // The current month, from its first to its real last day (29 February in leap years).
    const QDate today = clock.now().date();
    const QDate first(today.year(), today.month(), 1);
    calDate_[0]->setDate(first);
    // The last day is the first plus daysInMonth minus 1. For 1 April: 30 days, addDays(29), which
    // gives 30 April.
    calDate_[1]->setDate(first.addDays(first.daysInMonth() - 1));

    // Runs after every child exists and has its object name. adjustSize then fits the window to
    // the captions that are now shown, and CenterForm works on that final size.
    ApplyLanguage(language, *this);
    adjustSize();
    CenterForm(*this);
}

void frmHistory::cmdOK_Click() {
    // The days are taken as picked, From from the first field and To from the second.
    range_ = {DayNumberOf(calDate_[0]->date()), DayNumberOf(calDate_[1]->date())};
    accept();
}

void frmHistory::cmdNoDate_Click() {
    // From -1 is the marker the caller tests for "no date restriction". To is not used then.
    range_ = {-1, 0};
    accept();
}

void frmHistory::cmdCancel_Click() {
    // An empty range (From 0) means that nothing was chosen.
    range_ = {};
    reject();
}

}  // namespace movara::tallyrep
