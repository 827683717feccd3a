#pragma once
// Captions of the half hours of the day, in the forms of the user's locale.
#include <QLocale>
#include <QString>

namespace movara {

// The time index × 30 minutes after midnight (index 0 … 47). On the 24-hour clock:
// hours and minutes with two digits each, "09:30". Otherwise on the 12-hour clock in
// lower case, without a leading zero or a blank before the day-half text: "9:30am",
// "12:00pm". Both take the locale's separator of hours and minutes and the place of its
// day-half text.
QString HalfHourCaption(int index, bool is24Hour, const QLocale& locale = QLocale());

}  // namespace movara
