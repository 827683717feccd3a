/*
 * Checks the text helpers with tables of cases. The cases cover trimming blanks and NULs from
 * std::string_view and QString alike, reading a clamped leading number, building numbered names,
 * and cutting UTF-8 text without splitting a character.
 */
#include <gtest/gtest.h>

#include "common/TextHelpers.h"

using namespace movara;

TEST(TrimmedBlanks, RemovesSpacesAndNulsOnly) {
    struct Case {
        std::string_view text;
        TrimmedEnds ends;
        std::string_view want;
    };
    // Tabs are kept, so only spaces and NULs count as blanks. An all-blank text trims to empty at
    // either end setting.
    const Case cases[] = {
        {"  ann  ", TrimmedEnds::Both, "ann"},
        {std::string_view("\0 ann \0", 7), TrimmedEnds::Both, "ann"},
        {"\tann\t", TrimmedEnds::Both, "\tann\t"},
        {" a b  ", TrimmedEnds::TrailingOnly, " a b"},
        {"    ", TrimmedEnds::Both, ""},
        {"    ", TrimmedEnds::TrailingOnly, ""},
        {"", TrimmedEnds::Both, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimmedBlanks(c.text, c.ends), c.want) << c.text;
        // The explicit length carries embedded NULs into the QString; read as a C string, the text
        // would stop at the first NUL.
        const QString text = QString::fromLatin1(c.text.data(), static_cast<qsizetype>(c.text.size()));
        EXPECT_EQ(TrimmedBlanks(text, c.ends).toString(),
                  QString::fromLatin1(c.want.data(), static_cast<qsizetype>(c.want.size())));
    }
}

TEST(LeadingNumber, ReadsSignAndDigitsUpToTheFirstOtherCharacter) {
    struct Case {
        std::string_view text;
        int16_t want;
    };
    // Values beyond the int16_t range saturate: 99999 gives 32767 and −99999 gives −32768. A sign
    // must be followed at once by a digit, or the result is 0.
    const Case cases[] = {
        {"45", 45},
        {" 12abc", 12},
        {"-3", -3},
        {"+7", 7},
        {"1 2", 1},
        {"abc", 0},
        {"", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"007", 7},
        {"32767", 32767},
        {"99999", 32767},
        {"-99999", -32768},
        {"123456789012345678901234", 32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.want) << c.text;
}

TEST(NumberedName, PutsTheNumberAfterTheStem) {
    EXPECT_EQ(NumberedName(u"Sequence", 12), "Sequence12");
    EXPECT_EQ(NumberedName(u"TrackerFile", 1), "TrackerFile1");
}

TEST(CutOnCharacterBoundary, NeverEndsInsideACharacter) {
    const std::string_view euro = "ab\xE2\x82\xAC";  // "ab€": the euro sign takes three bytes
    struct Case {
        std::string_view text;
        size_t maxBytes;
        std::string_view want;
    };
    // The euro sign takes bytes 2 to 4. A limit of 3 or 4 would end inside it, so the cut falls
    // back to 2 bytes; only a limit of 5 keeps it.
    const Case cases[] = {
        {"abc", 2, "ab"}, {"abc", 3, "abc"}, {"abc", 9, "abc"},     {euro, 3, "ab"},
        {euro, 4, "ab"},  {euro, 5, euro},   {"a\xC3\xA9", 2, "a"}, {"\xC3\xA9", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutOnCharacterBoundary(c.text, c.maxBytes), c.want) << c.text << " " << c.maxBytes;
}
