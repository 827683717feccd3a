// The command line as translators and the content build use it.
#include "common/LanguageFileCodec.h"
#include "testing/RunProgram.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using movara::testing::ProgramRun;

// Runs the executable whose path the LNGTOOL environment variable holds, so the tests go through
// the real command line. ProgramRun holds the exit code, standard output and standard error.
ProgramRun lngtool(const QStringList& arguments) {
    return movara::testing::RunProgram(qEnvironmentVariable("LNGTOOL"), arguments);
}

// Gives each test its own temporary folder for its inputs and outputs.
class LngTool : public ::testing::Test {
protected:
    movara::testing::TempFolder folder;
};

TEST_F(LngTool, EncodeThenDecodeGivesTheSourceBackByteForByte) {
    // Every byte value, lone CRs and LFs, and a last line without a break.
    QByteArray source = "frmMain,frmMain,Movara\r\nfrmMain,lbl,a\rb\nc,d\r\n";
    // Appends all 256 byte values, zero and high bytes included, so the round trip fails if the
    // codec alters any of them.
    for (int b = 0; b < 256; ++b)
        source += static_cast<char>(b);
    const QString sourcePath = folder.write("src.txt", source);
    const QString lngPath = folder.path() + "/OUT.LNG";

    const ProgramRun encoded = lngtool({"encode", sourcePath, lngPath});
    // ASSERT ends the test when encoding fails, since decoding a file that was never written would
    // only add noise. Standard error explains the failure.
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
    const ProgramRun decoded = lngtool({"decode", lngPath});
    EXPECT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(decoded.out, source);
}

// Every case must exit with 1, print nothing on standard output and name its problem on standard
// error.
TEST_F(LngTool, BadInputGivesAMessageOnStderrAndStatusOne) {
    // Readable text that was never enciphered, which must be refused as not a language file.
    const QString plain = folder.write("plain.LNG", "EAP,not,enciphered\r\n");
    // A one-byte file, too short to be a language file.
    const QString shortFile = folder.write("short.LNG", "E");
    const QString missing = folder.path() + "/missing.LNG";
    struct Case {
        QStringList arguments;
        const char* mentions;
    };
    // The folder itself is passed to decode to get a read failure, and a target inside a folder
    // that does not exist gives a write failure.
    const Case cases[] = {
        {{"decode", missing}, "no such file"},
        {{"dump", missing}, "no such file"},
        {{"encode", missing, folder.path() + "/x.LNG"}, "no such file"},
        {{"decode", plain}, "not a language file"},
        {{"dump", shortFile}, "not a language file"},
        {{"decode", folder.path()}, "cannot be read"},
        {{"encode", plain, folder.path() + "/no/such/folder/x.LNG"}, "cannot be written"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = lngtool(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
    }
}

// A missing command, a command without its file, and an unknown command must each exit with 2 and
// print the usage line.
TEST_F(LngTool, WrongUsageShowsHowToCallIt) {
    for (const QStringList& arguments : {QStringList{}, QStringList{"dump"}, QStringList{"frobnicate", "x"}}) {
        const ProgramRun run = lngtool(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("usage: lngtool"));
    }
}

TEST_F(LngTool, DumpShowsEveryParsingRule) {
    const QByteArray body =
        "; a comment line without two commas\r\n"
        "frmOptions,chkSmart,First\r\n"
        "FRMOPTIONS , ChkSmart ,Second, with comma\r\n"  // same control: last wins
        "MessageBox,,Movara\r\n"
        "messagebox,,Other\r\n"                            // same message key: both kept
        "frmOptions,lblInfo,one\\rtwo\\Rthree\r\n"         // \r and \R expanded
        "frmOptions,cmdOK.ToolTip,keep\\r as written\r\n"  // tooltip text unchanged
        "frmOptions,cmdOK,OK\r\n"
        "lone,lf,x\nlone,cr,y\rlast,,line\r\n"  // lone LF and CR end lines before CR LF
        "tail,lf,a\rb\n"                        // no CR LF left: the LF ends the line
        "tail,unread,no line break";
    // The body is enciphered with the library codec, so dump is tested on a real language file
    // without depending on the encode command.
    const QString lngPath = folder.write("IN.LNG", movara::EncipherLanguageFile(body));

    const ProgramRun run = lngtool({"dump", lngPath});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One tab-separated line per entry: form and control in lower case, the text with line breaks
    // written as escapes, then the tooltip with its backslash doubled. Comment lines and the last
    // line, which has no line break, produce nothing.
    EXPECT_EQ(run.out,
              "frmoptions\tchksmart\tSecond, with comma\t\n"
              "messagebox\t\tMovara\t\n"
              "messagebox\t\tOther\t\n"
              "frmoptions\tlblinfo\tone\\r\\ntwo\\r\\nthree\t\n"
              "frmoptions\tcmdok\tOK\tkeep\\\\r as written\n"
              "lone\tlf\tx\t\n"
              "lone\tcr\ty\t\n"
              "last\t\tline\t\n"
              "tail\tlf\ta\\rb\t\n");
}

}  // namespace
