/*
 * Tests the language file path end to end: SplitLanguageLines cutting a body into lines, LangTable
 * parsing and merging entries, lookups by key, and the text encoding fallback. It also covers
 * loading from the program folder with its failure statuses and the cipher that wraps shipped
 * files. Expected entries are compared whole, so their order is checked too.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/LanguageFileCodec.h"
#include "common/STR_LANG.h"
#include "testing/TempFolder.h"

using namespace movara;

namespace {

LangTable parsed(std::string_view body) {
    LangTable table;
    table.parse(body);
    return table;
}

std::vector<std::string> linesOf(std::string_view body) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLanguageLines(body))
        lines.emplace_back(line);
    return lines;
}

TEST(LanguageLines, EndAtCrLfOrALoneBreakBeforeIt) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string_view body;
        Lines want;
    };
    // Text after the last line break is never read, so a body without any break yields no lines.
    const Case cases[] = {
        {"", {}},
        {"no break at all", {}},
        {"a\r\nb\r\nunread", {"a", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},   // lone LF and CR before the next CR LF
        {"a\n\rb\r\n", {"a", "", "b"}},     // LF CR is two lone breaks
        {"a\r\nb\rc\n", {"a", "b\rc"}},     // no CR LF left: the LF wins over an earlier CR
        {"a\r\nb\rc\rd", {"a", "b", "c"}},  // no CR LF and no LF left: CRs end lines
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.body), c.want) << ::testing::PrintToString(std::string(c.body));
}

TEST(LanguageTable, ControlLinesMergeLastWinsMessagesKeepAllFirstWins) {
    // Keys are trimmed and lower-cased, so the second line replaces the first line's text at the
    // first line's place. Message lines with an empty control field are each kept, and lookups
    // return the first.
    const LangTable table = parsed(
        "frmMain,chkHour(3),First\r\n"
        " FRMMAIN ,  ChkHour(3) ,Second\r\n"
        "MessageBox,,Movara\r\n"
        "MESSAGEBOX , ,Other\r\n"
        "messagebox,.ToolTip,Box tip\r\n"  // belongs to the first line of the key
        "frmMain,cmdOK.tooltip,Tip \\r kept\r\n"
        "frmMain,cmdOK,OK\\rnow\\Rhere\r\n"
        "frmMain,lblOnlyTip.ToolTip,tip only\r\n"
        "frmMain,lblText,a, b ,c \r\n"
        "only,one comma\r\n"
        "; comment\r\n");
    // A .tooltip suffix in any case joins its tooltip to the existing entry, or makes an entry
    // with empty text. \r and \R expand to CR LF only in captions. Everything after the second
    // comma is the text, commas and trailing blank included. Lines with fewer than two commas give
    // no entry.
    const std::vector<LangEntry> want = {
        {"frmmain", "chkhour(3)", "Second", ""},   {"messagebox", "", "Movara", "Box tip"},
        {"messagebox", "", "Other", ""},           {"frmmain", "cmdok", "OK\r\nnow\r\nhere", "Tip \\r kept"},
        {"frmmain", "lblonlytip", "", "tip only"}, {"frmmain", "lbltext", "a, b ,c ", ""},
    };
    EXPECT_EQ(table.entries(), want);
    EXPECT_EQ(GetLangText(table, "MessageBox"), "Movara");
    EXPECT_EQ(GetLangText(table, "messagebox"), "Movara");
    EXPECT_EQ(GetLangText(table, "NoSuchKey"), "");
    EXPECT_EQ(GetLangTextOr(table, "MessageBox", "built in"), "Movara");
    EXPECT_EQ(GetLangTextOr(table, "NoSuchKey", "built in"), "built in");
}

TEST(LanguageTable, ReadsUtf8AndFallsBackToLatin1) {
    // Valid UTF-8 is read as such.
    EXPECT_EQ(GetLangText(parsed("Msg,,Gr\xc3\xbc\xc3\x9f"
                                 "e\r\n"),
                          "msg"),
              QString::fromUtf8("Grüße"));
    // Bytes that are not valid UTF-8 are read as Latin-1.
    EXPECT_EQ(GetLangText(parsed("Msg,,Gr\xfc\xdf"
                                 "e\r\n"),
                          "msg"),
              QString::fromUtf8("Grüße"));
    // A leading UTF-8 byte order mark is dropped from the first key.
    EXPECT_EQ(GetLangText(parsed("\xef\xbb\xbfMsg,,first line\r\n"), "msg"), "first line");
}

TEST(LanguageTable, ExpandLineBreaksReplacesBothCases) {
    // Only \r and \R are markers, so \n stays as written.
    EXPECT_EQ(ExpandLineBreaks("a\\rb\\Rc\\n"), "a\r\nb\r\nc\\n");
    EXPECT_EQ(ExpandLineBreaks("no breaks"), "no breaks");
}

class LoadLanguageTest : public ::testing::Test {
protected:
    movara::testing::TempFolder folder;
    // Starting from a stale entry shows that a load replaces the table rather than adding to it.
    LangTable table = parsed("Stale,,entry\r\n");
};

TEST_F(LoadLanguageTest, ReadsAnEncipheredFileFromTheProgramFolder) {
    // Stored under a different letter case than the name asked for.
    folder.write("program/Vuzuzev.lng", EncipherLanguageFile("MessageBox,,Movara\r\n"));
    EXPECT_EQ(LoadLanguage(table, folder.programDir(), "VUZUZEV.LNG"), LanguageFileStatus::Read);
    EXPECT_EQ(GetLangText(table, "MessageBox"), "Movara");
    EXPECT_EQ(GetLangText(table, "Stale"), "");
}

TEST_F(LoadLanguageTest, BadFilesLeaveTheTableEmpty) {
    folder.write("program/PLAIN.LNG", "MessageBox,,Movara\r\n");
    folder.write("program/TINY.LNG", "EA");
    folder.write("program/FOLDER.LNG/inside", "");
    struct Case {
        const char* name;
        LanguageFileStatus want;
    };
    for (const Case& c :
         {Case{"MISSING.LNG", LanguageFileStatus::Missing}, Case{"PLAIN.LNG", LanguageFileStatus::WrongMarker},
          Case{"TINY.LNG", LanguageFileStatus::WrongMarker}, Case{"FOLDER.LNG", LanguageFileStatus::Unreadable}}) {
        table = parsed("Stale,,entry\r\n");
        EXPECT_EQ(LoadLanguage(table, folder.programDir(), c.name), c.want) << c.name;
        EXPECT_TRUE(table.isEmpty()) << c.name;
    }
}

TEST(LanguageFileCodec, HidesTheTextAndRestoresItExactly) {
    const QByteArray body = "frmMain,frmMain,Movara\r\n";
    const QByteArray file = EncipherLanguageFile(body);
    // Enciphering adds exactly three bytes.
    EXPECT_EQ(file.size(), body.size() + 3);
    EXPECT_FALSE(file.contains("Movara"));
    const LanguageFileBody back = DecipherLanguageFile(file);
    EXPECT_EQ(back.status, LanguageFileStatus::Read);
    EXPECT_EQ(back.body, body);
    // An empty body still makes a readable file.
    EXPECT_EQ(DecipherLanguageFile(EncipherLanguageFile({})).status, LanguageFileStatus::Read);
}

// Shipped and translated files hold exactly these bytes: a change here makes them unreadable.
TEST(LanguageFileCodec, WritesTheStoredBytes) {
    const QByteArray body = "MessageBox,,Movara\r\nfrmMain,cmdOK,OK\r\n";
    const QByteArray file = QByteArray::fromHex(
        "bbba3c"  // "EAP"
        "b39e1fba3e873192424958ef318896c7fe6d36a90e94c1e3345a0399d54c43916543954a68e9");
    // Comparing hex texts makes a failure print the differing bytes readably.
    EXPECT_EQ(EncipherLanguageFile(body).toHex(), file.toHex());
    EXPECT_EQ(DecipherLanguageFile(file).body, body);
}

}  // namespace
