#pragma once
// An up-down control: two arrows beside a text box (its buddy) that step the number the
// box holds, within bounds. Only the arrows hold the bounds; what is typed into the box
// stays as typed until it is stepped. A text that is no number steps from the lower bound.
#include <QAbstractSpinBox>

class QLineEdit;

namespace movara {

class UpDown final : public QAbstractSpinBox {
    Q_OBJECT
    // The number the arrows step from, for assistive technology.
    Q_PROPERTY(int value READ value)

public:
    UpDown(QLineEdit& buddy, QWidget* parent);

    void setRange(int minimum, int maximum);
    int minimum() const {
        return minimum_;
    }
    int maximum() const {
        return maximum_;
    }
    // The buddy's number held within the bounds.
    int value() const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    void followBuddy();

    QLineEdit& buddy_;
    int minimum_ = 0;
    int maximum_ = 100;
};

}  // namespace movara
