/*
 * Builds the caption of a half hour of the day from the locale's short time format. shapeOf scans
 * that format once for the text between hours and minutes and for whether the day-half text leads.
 * HalfHourCaption then builds a format of its own from those two facts, with fixed hour and minute
 * fields.
 */
#include "movara/settings/HalfHourCaption.h"

#include <QTime>

namespace movara {

namespace {

constexpr int kMinutesPerHalfHour = 30;

// How the locale's short time format writes hours and minutes: the text between the
// two, and whether the day-half text ("AM") comes before the hours.
struct TimeShape {
    QString separator = QStringLiteral(":");
    bool dayHalfFirst = false;
};

bool isHour(QChar c) {
    return c == QLatin1Char('h') || c == QLatin1Char('H');
}

bool isDayHalf(QChar c) {
    return c == QLatin1Char('a') || c == QLatin1Char('A');
}

// Walks the format once. Quoted text is skipped, an "a" or "A" before the first hour letter marks
// the day half as leading, and everything after the hour letters up to the first unquoted "m"
// becomes the separator. For "AP h.mm", "A" comes before "h", so dayHalfFirst is true and the
// separator is ".". When no "m" follows, the default ":" stays.
TimeShape shapeOf(const QString& format) {
    TimeShape shape;
    bool quoted = false;
    bool hourSeen = false;
    bool dayHalfSeen = false;
    QString between;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && isDayHalf(c) && !hourSeen)
            dayHalfSeen = true;
        if (!quoted && isHour(c)) {
            hourSeen = true;
            shape.dayHalfFirst = dayHalfSeen;
            continue;
        }
        if (!hourSeen)
            continue;
        if (!quoted && c == QLatin1Char('m')) {
            if (!between.isEmpty())
                shape.separator = between;
            break;
        }
        between += c;
    }
    return shape;
}

// Literal text in a Qt time format.
QString quoted(const QString& text) {
    QString inner = text;
    return QLatin1Char('\'') + inner.replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
}

}  // namespace

QString HalfHourCaption(int index, bool is24Hour, const QLocale& locale) {
    // Index 19 gives 19 × 1800 = 34200 seconds, which is 09:30.
    const QTime time = QTime(0, 0).addSecs(index * kMinutesPerHalfHour * 60);
    const TimeShape shape = shapeOf(locale.timeFormat(QLocale::ShortFormat));
    // The separator is quoted so that letters in it are not read as format codes.
    const QString hoursAndMinutes =
        (is24Hour ? QStringLiteral("HH") : QStringLiteral("h")) + quoted(shape.separator) + QStringLiteral("mm");
    if (is24Hour)
        return locale.toString(time, hoursAndMinutes);
    const QString dayHalf = QStringLiteral("ap");
    // Index 24 gives "12:00pm". toLower also lowers whatever day-half text the locale returns.
    return locale.toString(time, shape.dayHalfFirst ? dayHalf + hoursAndMinutes : hoursAndMinutes + dayHalf).toLower();
}

}  // namespace movara
