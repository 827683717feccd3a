/*
 * Builds the options dialog's half-hour grid: one check box per half hour in columns of twelve, a
 * non-exclusive button group for arrow keys, and three buttons that tick boxes together. hours and
 * setHours copy the ticks to and from an array indexed by half hour. Every box's toggled signal is
 * forwarded as hourToggled, so changes made by the buttons reach listeners too.
 */
#include "movara/settings/WhenToStretchFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/ControlArray.h"
#include "movara/settings/HalfHourCaption.h"

namespace movara {

namespace {

// Each column holds a quarter of the day: night, morning, afternoon, evening.
constexpr int kRowsPerColumn = 12;

// autoDefault is off so that focusing one of these buttons does not make it the dialog's Enter key
// target.
QPushButton* addButton(const char* name, const char* caption, QWidget* parent, QLayout& layout) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    layout.addWidget(button);
    return button;
}

}  // namespace

WhenToStretchFrame::WhenToStretchFrame(bool is24HourTime, QWidget* parent)
    : QGroupBox(QStringLiteral("When To Vuzuzev"), parent) {
    setObjectName(QStringLiteral("frWhenToStretch"));
    auto* grid = new QGridLayout;
    // Arrow keys move between the half hours; each box still ticks on its own.
    auto* arrows = new QButtonGroup(this);
    arrows->setExclusive(false);
    for (int i = 0; i < kHalfHours; ++i) {
        chkHour_[i] = new QCheckBox(HalfHourCaption(i, is24HourTime), this);
        chkHour_[i]->setObjectName(ControlArrayName(QStringLiteral("chkHour"), i));
        arrows->addButton(chkHour_[i], i);
        // Fills column by column: half hour i goes to row i % 12, column i / 12. For example, i =
        // 18 (9:00am) sits at row 6, column 1.
        grid->addWidget(chkHour_[i], i % kRowsPerColumn, i / kRowsPerColumn);
        // This is a signal-to-signal connection. setChecked emits toggled only on a real change,
        // so each box that changes emits hourToggled once.
        connect(chkHour_[i], &QCheckBox::toggled, this, &WhenToStretchFrame::hourToggled);
    }

    auto* buttons = new QHBoxLayout;
    connect(addButton("cmdSelectAll", "Select All", this, *buttons), &QPushButton::clicked, this,
            [this] { SetAllHours(true); });
    connect(addButton("cmdSelectNone", "Select None", this, *buttons), &QPushButton::clicked, this,
            [this] { SetAllHours(false); });
    connect(addButton("cmdSelect95", "Select 9am-5pm", this, *buttons), &QPushButton::clicked, this,
            &WhenToStretchFrame::selectNineToFive);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Reads the boxes' current state; index i is half hour i, as in setHours.
std::array<bool, kHalfHours> WhenToStretchFrame::hours() const {
    std::array<bool, kHalfHours> ticked{};
    for (int i = 0; i < kHalfHours; ++i)
        ticked[i] = chkHour_[i]->isChecked();
    return ticked;
}

void WhenToStretchFrame::setHours(const std::array<bool, kHalfHours>& ticked) {
    for (int i = 0; i < kHalfHours; ++i)
        chkHour_[i]->setChecked(ticked[i]);
}

bool WhenToStretchFrame::AnyHourSelected() const {
    for (const QCheckBox* box : chkHour_)
        if (box->isChecked())
            return true;
    return false;
}

void WhenToStretchFrame::SetAllHours(bool value) {
    for (QCheckBox* box : chkHour_)
        box->setChecked(value);
}

// Both ends are inclusive: indices 18 to 34 give 17 ticked half hours, from 9:00am through the
// half hour starting at 5:00pm.
void WhenToStretchFrame::selectNineToFive() {
    for (int i = 0; i < kHalfHours; ++i)
        chkHour_[i]->setChecked(i >= kNineAm && i <= kFivePm);
}

}  // namespace movara
