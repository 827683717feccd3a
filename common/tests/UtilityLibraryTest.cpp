/*
 * Checks the day and time numbers stored in tracker files and their conversion to and from text,
 * in a fixed form and in locale forms. It also checks the Encrypt2 keyed transform and small text,
 * bit and file helpers, mostly against tables of known values.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/UtilityLibrary.h"

using namespace movara;

TEST(DayNumbers, StayInSixteenBitsFrom1980To2060AndStepByOne) {
    const QDate first(1980, 1, 1);
    const QDate last(2060, 12, 31);
    // Starting from the day before the range lets the first pass check the step of one as well.
    int32_t previous = DayNumberOf(first.addDays(-1));
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const int32_t n = DayNumberOf(d);
        ASSERT_EQ(n, previous + 1) << d.toString(Qt::ISODate).toStdString();
        // Staying below 32768 means each day number in the range fits a signed 16-bit field.
        ASSERT_LT(n, 32768);
        ASSERT_EQ(DateOfDayNumber(n), d);
        previous = n;
    }
}

TEST(DayNumbers, EveryRealDateIsAtLeastOne) {
    // Even dates long before day one give at least 1, so no real date maps to 0, which Num2Date
    // treats as no date.
    for (const QDate d :
         {QDate(1, 1, 1), QDate(1900, 3, 1), QDate(1971, 12, 31), QDate(1972, 1, 1), QDate(9999, 12, 31)})
        EXPECT_GE(DayNumberOf(d), 1) << d.toString(Qt::ISODate).toStdString();
}

// Tracker files of earlier versions hold these numbers: day 1 is 01-01-1972.
TEST(DayNumbers, KnownDatesAndTimesGiveTheStoredNumbers) {
    struct Case {
        const char* date;
        int32_t day;
    };
    // The fixed form is month, day, year with dashes. The case before day one giving 1 shows the
    // floor of 1 rather than 0.
    for (const Case& c : {Case{"01-01-1972", 1}, Case{"01-02-1972", 2}, Case{"12-31-1971", 1},
                          Case{"02-29-2000", 10287}, Case{"12-14-2026", 20072}, Case{"12-31-2060", 32508}})
        EXPECT_EQ(Date2Num(c.date, DateForm::MonthDayYear), c.day) << c.date;
    EXPECT_EQ(DateOfDayNumber(1), QDate(1972, 1, 1));
    EXPECT_EQ(DateOfDayNumber(20072), QDate(2026, 12, 14));

    struct Time {
        const char* text;
        int32_t seconds;
    };
    // Hour 12 with am counts as hour 0. An hour above 12 with pm is taken as it stands: 14 × 3600
    // + 5 × 60 = 50700.
    for (const Time& t :
         {Time{"00:00:00am", 0}, Time{"12:10:00am", 600}, Time{"14:05:00pm", 50700}, Time{"23:59:59pm", 86399}})
        EXPECT_EQ(Time2Num(t.text), t.seconds) << t.text;
}

TEST(DayNumbers, Date2NumReadsOnlyTheFormItIsTold) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    // The same digits read day-first and month-first give different days, so each expected value
    // shows which order was used.
    const int32_t mayTheSixth = DayNumberOf(QDate(2026, 5, 6));
    const int32_t mayTheThirteenth = DayNumberOf(QDate(2026, 5, 13));
    const int32_t juneTheFifth = DayNumberOf(QDate(2026, 6, 5));
    const int32_t twelfthOfDecember = DayNumberOf(QDate(2026, 12, 12));
    constexpr DateForm fixed = DateForm::MonthDayYear;
    constexpr DateForm shortDate = DateForm::LocaleShortDate;
    struct Case {
        const char* text;
        DateForm form;
        QLocale locale;
        int32_t want;
    };
    const Case cases[] = {
        // The reminder's form reads month first in a day-first locale too, so days stay in order.
        {"05-06-2026", fixed, gb, mayTheSixth},
        {"05-13-2026", fixed, gb, mayTheThirteenth},
        {"5-6-2026", fixed, us, mayTheSixth},
        {" 12-12-2026 ", fixed, us, twelfthOfDecember},
        {"12/12/2026", fixed, us, 0},
        {"2026-12-12", fixed, us, 0},
        {"02-30-2026", fixed, us, 0},  // no such day
        {"", fixed, us, 0},
        // The report's date boxes: the locale's short date.
        {"05/06/2026", shortDate, gb, juneTheFifth},
        {"5/6/26", shortDate, us, mayTheSixth},  // two-digit year of the US short format
        {"12.12.26", shortDate, de, twelfthOfDecember},
        {"12-12-2026", shortDate, de, 0},
        {"garbage", shortDate, us, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Date2Num(c.text, c.form, c.locale), c.want) << c.text;
}

TEST(DayNumbers, Num2DateGivesTheDateBackThroughDate2Num) {
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::French, QLocale::France),
          QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale::c()}) {
        // A step of 397 days moves about a year and a month each time, so the samples fall in
        // different months, days and years across the range.
        for (QDate d(1980, 1, 1); d.year() <= 2060; d = d.addDays(397)) {
            const int32_t n = DayNumberOf(d);
            EXPECT_EQ(Date2Num(Num2Date(n, locale), DateForm::LocaleShortDate, locale), n) << Num2Date(n, locale);
        }
    }
    // Day 0 gives an empty text.
    EXPECT_EQ(Num2Date(0), "");
}

TEST(TimeNumbers, Time2NumTable) {
    struct Case {
        const char* text;
        int32_t want;
    };
    // The hour is read whether or not the suffix matches it. An hour of 25, or an empty text,
    // gives 0.
    const Case cases[] = {
        {"00:00:00am", 0},
        {"09:30:15am", 9 * 3600 + 30 * 60 + 15},
        {"12:00:00pm", 12 * 3600},
        {"13:05:00pm", 13 * 3600 + 5 * 60},  // 24-hour hours with the suffix
        {"01:05:00pm", 13 * 3600 + 5 * 60},  // a true 12-hour reading
        {"12:10:00am", 10 * 60},
        {"23:59:59pm", 86399},
        {"23:59:59", 86399},
        {"25:00:00", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Time2Num(c.text), c.want) << c.text;
}

TEST(TimeNumbers, Num2TimeRoundTrips) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (int32_t s : {0, 59, 3600 + 61, 12 * 3600, 86399}) {
        const QString text = QString::fromStdString(Num2Time(s, us));
        // The locale's short time format is widened with seconds after the minutes, so reading
        // back recovers the seconds Num2Time wrote, exact to the second.
        EXPECT_EQ(
            us.toTime(text, us.timeFormat(QLocale::ShortFormat).replace("mm", "mm:ss")).msecsSinceStartOfDay() / 1000,
            s)
            << text.toStdString();
    }
}

// Profiles, exercise files and language files hold bytes made this way.
TEST(Encrypt2, GivesTheStoredBytesOfAKnownTextAndKey) {
    std::string text = "Time To Vuzuzev!\r\n";
    // The 18 text bytes become 18 bytes, which are 36 hex digits, because the transform keeps the
    // length.
    Encrypt2(text, "Bend Forward!");
    EXPECT_EQ(QByteArray::fromStdString(text).toHex(), "f2f7584aabcd9b336e096621568a05f3c15d");
}

TEST(Encrypt2, IsLengthPreservingKeyedAndUndoesItself) {
    // The plain text holds a NUL, CR LF and bytes above 0x7F, so the transform must handle raw
    // bytes of any value.
    const std::string plain = std::string("EAP") + '\0' + "line one,\r\n\xff\x80 end";
    std::string text = plain;
    Encrypt2(text, "PhrasebookCipher");
    EXPECT_EQ(text.size(), plain.size());
    EXPECT_NE(text, plain);
    std::string other = plain;
    Encrypt2(other, "AnotherKey");
    EXPECT_NE(other, text);
    Encrypt2(text, "PhrasebookCipher");
    EXPECT_EQ(text, plain);

    // Each call starts afresh: two halves done separately differ from one block only after the first.
    std::string head = plain.substr(0, 3), whole = plain;
    Encrypt2(head, "PhrasebookCipher");
    Encrypt2(whole, "PhrasebookCipher");
    // Each call restarts from the key, so the first three bytes come out the same whether they are
    // encrypted alone or followed by more.
    EXPECT_EQ(head, whole.substr(0, 3));

    std::string empty;
    Encrypt2(empty, "PhrasebookCipher");
    EXPECT_TRUE(empty.empty());
}

TEST(TextHelpers, CSNullTable) {
    EXPECT_TRUE(CSNull(""));
    EXPECT_TRUE(CSNull("    "));
    EXPECT_TRUE(CSNull(std::string_view("\0 \0", 3)));
    EXPECT_TRUE(CSNull(std::string(128, ' ')));
    EXPECT_FALSE(CSNull("/a"));
    EXPECT_FALSE(CSNull(std::string(127, ' ') + "x"));
}

TEST(TextHelpers, ReplaceCharCVLAndBits) {
    std::string s("a\0b\0", 4);
    ReplaceChar(s, '\0', ' ');
    EXPECT_EQ(s, "a b ");

    // CVL reads four bytes little-endian as a signed 32-bit value, so four FF bytes give −1. Fewer
    // than four bytes give 0.
    EXPECT_EQ(CVL(std::string_view("\x01\x02\x03\x04", 4)), 0x04030201);
    EXPECT_EQ(CVL(std::string_view("\xff\xff\xff\xff", 4)), -1);
    EXPECT_EQ(CVL("ab"), 0);

    EXPECT_EQ(LoWord(0x1234ABCDu), 0xABCD);
    EXPECT_EQ(ShiftLL(0xABCDu, 16), 0xABCD0000u);
    EXPECT_EQ(LoWord(0xFFFFu) + ShiftLL(LoWord(0xFFFFu), 16), 0xFFFFFFFFu);
    // A shift count of 32 gives 0; plain << on a 32-bit value would be undefined for that count.
    EXPECT_EQ(ShiftLL(1u, 32), 0u);
}

TEST(TextHelpers, ExistSeesFilesOnly) {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.wav");
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(Exist(file.toStdString()));
    EXPECT_TRUE(Exist(file));
    EXPECT_FALSE(Exist(dir.filePath("b.wav").toStdString()));
    EXPECT_FALSE(Exist(dir.filePath("b.wav")));
    // An existing directory still counts as absent, and an empty path of either type gives false.
    EXPECT_FALSE(Exist(dir.path().toStdString()));
    EXPECT_FALSE(Exist(dir.path()));
    EXPECT_FALSE(Exist(std::string_view()));
    EXPECT_FALSE(Exist(QString()));
}
