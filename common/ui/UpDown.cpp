/*
 * Drives a buddy line edit with spin-box arrows. The number is always read from the buddy's text.
 * Stepping writes the clamped result back into the buddy, and the buddy's textChanged signal then
 * copies it into the arrows' own read-only field.
 */
#include "common/ui/UpDown.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace movara {

UpDown::UpDown(QLineEdit& buddy, QWidget* parent) : QAbstractSpinBox(parent), buddy_(buddy) {
    // The arrows' own text field is never seen: keys typed there would be lost.
    lineEdit()->setReadOnly(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setFocusPolicy(Qt::TabFocus);
    connect(&buddy_, &QLineEdit::textChanged, this, &UpDown::followBuddy);
    followBuddy();
}

// A maximum below the minimum is raised to it, so the range is never empty.
void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    update();
}

int UpDown::value() const {
    bool isNumber = false;
    const int typed = buddy_.text().trimmed().toInt(&isNumber);
    // With bounds 0 to 100, a buddy holding "abc" gives 0 and " 150 " gives 100.
    return std::clamp(isNumber ? typed : minimum_, minimum_, maximum_);
}

void UpDown::stepBy(int steps) {
    // Stepping up from a typed 150 with bounds 0 to 100 writes 100, so an out-of-range entry is
    // pulled into range on the first step.
    const int stepped = std::clamp(value() + steps, minimum_, maximum_);
    buddy_.setText(QString::number(stepped));
}

QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const {
    if (!isEnabled())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < maximum_)
        enabled |= StepUpEnabled;
    if (value() > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

void UpDown::followBuddy() {
    lineEdit()->setText(buddy_.text());
    update();
}

QSize UpDown::sizeHint() const {
    // Just wide enough for the arrows, as tall as the box it steps.
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 100, buddy_.sizeHint().height());
    const QRect arrows = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    const int frame = style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, this);
    return {arrows.width() + 2 * frame, buddy_.sizeHint().height()};
}

QSize UpDown::minimumSizeHint() const {
    return sizeHint();
}

}  // namespace movara
