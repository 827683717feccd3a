#pragma once
// The options dialog's frame frWhenToStretch: one check box per half hour of the day,
// chkHour(0) for 12:00am to chkHour(47) for 11:30pm, and the buttons that tick them
// together.
#include <QGroupBox>

#include <array>

#include "movara/settings/Settings.h"

class QCheckBox;

namespace movara {

class WhenToStretchFrame final : public QGroupBox {
    Q_OBJECT

public:
    // "Select 9am-5pm": 9:00am up to and including the half hour from 5:00pm.
    static constexpr int kNineAm = 18;
    static constexpr int kFivePm = 34;

    WhenToStretchFrame(bool is24HourTime, QWidget* parent);

    std::array<bool, kHalfHours> hours() const;
    void setHours(const std::array<bool, kHalfHours>& ticked);

    bool AnyHourSelected() const;
    void SetAllHours(bool value);
    // Ticks 9am to 5pm and clears every other half hour.
    void selectNineToFive();

signals:
    // A half hour was ticked or cleared, by the user or by a button.
    void hourToggled();

private:
    std::array<QCheckBox*, kHalfHours> chkHour_{};
};

}  // namespace movara
