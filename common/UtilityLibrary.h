#pragma once
// Small date, time, text and bit helpers shared by movara and tallyrep.
// Day numbers: day 1 is 01-01-1972, so every date up to 12-31-2060 fits a signed
// 16-bit integer (the tracker file stores them that way).
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace movara {

// True when the file exists (a folder is no file).
bool Exist(std::string_view path);
bool Exist(const QString& path);

// True when the text holds nothing but blanks and NULs (fixed-width fields read as empty).
bool CSNull(std::string_view text);

// The form of a date text, named by the caller so that no text is read two ways.
enum class DateForm {
    MonthDayYear,     // "mm-dd-yyyy" in every locale: the reminder's own form
    LocaleShortDate,  // the locale's short date: what the report's date boxes show
};

// The day number of a date text of that form (blanks around it are ignored). 0 when the
// text is no date of that form; 1 for real dates before day 1.
int32_t Date2Num(std::string_view dateText, DateForm form, const QLocale& locale = QLocale::system());
int32_t DayNumberOf(QDate date);
QDate DateOfDayNumber(int32_t dayNumber);

// Seconds since midnight of "hh:mm:ss" with an optional "am"/"pm" suffix; hours may be
// on the 24-hour clock ("13:05:00pm"). 0 for text that is no time.
int32_t Time2Num(std::string_view timeText);

// Display texts of a day number and a time number in the locale's short formats
// (the time with seconds). Empty for a day number below 1.
std::string Num2Date(int32_t dayNumber, const QLocale& locale = QLocale::system());
std::string Num2Time(int32_t seconds, const QLocale& locale = QLocale::system());

// A keyed, length-preserving transformation that undoes itself with the same key.
// It keeps texts from casual reading in an editor; it is not encryption and gives
// no security.
void Encrypt2(std::span<char> buffer, std::string_view key);
void Encrypt2(std::string& buffer, std::string_view key);

// The 32-bit integer in the first four bytes, least significant first (0 when shorter).
int32_t CVL(std::string_view fourBytes);

// Replaces every occurrence of one character in place.
void ReplaceChar(std::string& text, char find, char replacement);

uint16_t LoWord(uint32_t value);
uint32_t ShiftLL(uint32_t value, int count);

}  // namespace movara
