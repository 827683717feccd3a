/*
 * Converts between date and time texts, QDate and QTime values and the integer day and second
 * numbers the program stores, and supplies small text, byte and bit helpers. Every day number
 * passes through DayNumberOf or DateOfDayNumber, so parsing and display share the origin kDayZero.
 * Texts are read as local 8-bit and trimmed before parsing. Time numbers are seconds since
 * midnight. Encrypt2 XORs a buffer with a stream whose state is seeded from the key and advanced
 * by nextStreamWord.
 */
#include "common/UtilityLibrary.h"

#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <algorithm>

namespace movara {

namespace {

// Day 0: day n is n days after it, so 1972-01-01 is day 1 and 1972-02-01 is day 32.
const QDate kDayZero(1971, 12, 31);

QString toQString(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

// A locale's short format may carry a two-digit year, which Qt reads as 19yy.
QDate withCenturyFixed(QDate date, const QString& format) {
    // Only a format without a four-digit year can give the 19yy reading. A result of 1971 becomes
    // 2071, while 1972 and later stay as read.
    if (date.isValid() && !format.contains(QLatin1String("yyyy")) && date.year() < 1972)
        return date.addYears(100);
    return date;
}

// One 64-bit step of the key stream (splitmix64).
uint64_t nextStreamWord(uint64_t& state) {
    // Each call advances the state by the same constant and yields eight bytes of stream.
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

bool Exist(std::string_view path) {
    return Exist(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
}

bool Exist(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool CSNull(std::string_view text) {
    // Empty text counts as blank too.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

int32_t DayNumberOf(QDate date) {
    if (!date.isValid())
        return 0;
    const qint64 days = kDayZero.daysTo(date);
    // Dates before day 1 give 1 rather than 0, so 0 stays the mark of an invalid date. Dates
    // beyond the range clamp to INT32_MAX.
    return days < 1 ? 1 : static_cast<int32_t>(std::min<qint64>(days, INT32_MAX));
}

QDate DateOfDayNumber(int32_t dayNumber) {
    return dayNumber < 1 ? QDate() : kDayZero.addDays(dayNumber);
}

int32_t Date2Num(std::string_view dateText, DateForm form, const QLocale& locale) {
    const QString text = toQString(dateText);
    if (form == DateForm::LocaleShortDate) {
        const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
        return DayNumberOf(withCenturyFixed(locale.toDate(text, shortFormat), shortFormat));
    }
    // The locale is not consulted in this form. Zero-padded text is tried first and unpadded text
    // second, so "3-7-2024" is read too.
    const QDate date = QDate::fromString(text, QStringLiteral("MM-dd-yyyy"));
    return DayNumberOf(date.isValid() ? date : QDate::fromString(text, QStringLiteral("M-d-yyyy")));
}

int32_t Time2Num(std::string_view timeText) {
    QString text = toQString(timeText).toLower();
    int shift = 0;  // hours to add or remove for a 12-hour reading
    if (text.endsWith(QLatin1String("am")) || text.endsWith(QLatin1String("pm"))) {
        const bool pm = text.endsWith(QLatin1String("pm"));
        text.chop(2);
        // For "1:30 pm" the hour is 1, so 12 hours are added and the result is 48600. For "12:15
        // am" 12 hours are removed, giving 900.
        const int hour = text.section(':', 0, 0).trimmed().toInt();
        if (pm && hour < 12)
            shift = 12;
        else if (!pm && hour == 12)
            shift = -12;
    }
    QTime time = QTime::fromString(text.trimmed(), QLatin1String("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(text.trimmed(), QLatin1String("H:mm"));
    if (!time.isValid())
        return 0;
    // addSecs wraps around midnight, so the shift never leaves the day.
    return time.addSecs(shift * 3600).msecsSinceStartOfDay() / 1000;
}

std::string Num2Date(int32_t dayNumber, const QLocale& locale) {
    const QDate date = DateOfDayNumber(dayNumber);
    if (!date.isValid())
        return {};
    return locale.toString(date, QLocale::ShortFormat).toLocal8Bit().toStdString();
}

std::string Num2Time(int32_t seconds, const QLocale& locale) {
    const QTime time = QTime(0, 0).addSecs(std::clamp(seconds, 0, 86399));
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // A short format without seconds, such as "h:mm AP", becomes "h:mm:ss AP".
    if (!format.contains('s'))
        format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(time, format).toLocal8Bit().toStdString();
}

void Encrypt2(std::span<char> buffer, std::string_view key) {
    // The stream depends on the key and the position only, so applying it twice restores the text.
    uint64_t state = 0xCBF29CE484222325ULL;  // FNV-1a of the key seeds the stream
    for (const char c : key)
        state = (state ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    uint64_t word = 0;
    // Byte i takes byte i % 8 of the current word, lowest first. Byte 9, for example, uses bits 8
    // to 15 of the second word.
    for (size_t i = 0; i < buffer.size(); ++i) {
        if (i % 8 == 0)
            word = nextStreamWord(state);
        buffer[i] = static_cast<char>(static_cast<unsigned char>(buffer[i]) ^
                                      static_cast<unsigned char>(word >> (8 * (i % 8))));
    }
}

void Encrypt2(std::string& buffer, std::string_view key) {
    Encrypt2(std::span<char>(buffer.data(), buffer.size()), key);
}

int32_t CVL(std::string_view fourBytes) {
    // Bytes beyond the fourth are ignored.
    return fourBytes.size() < 4 ? 0 : qFromLittleEndian<int32_t>(fourBytes.data());
}

void ReplaceChar(std::string& text, char find, char replacement) {
    std::replace(text.begin(), text.end(), find, replacement);
}

uint16_t LoWord(uint32_t value) {
    return static_cast<uint16_t>(value & 0xFFFFu);
}

uint32_t ShiftLL(uint32_t value, int count) {
    // Counts of 32 or more give 0 instead of an undefined shift, and zero or negative counts
    // return the value unchanged.
    return count <= 0 ? value : count >= 32 ? 0u : value << count;
}

}  // namespace movara
