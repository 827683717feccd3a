/*
 * Checks how ReadCommandLine turns an argument list into its playStretch, IsStartup, ShowFrame,
 * printHelp and printVersion fields, and that HelpText names each switch. Each test runs a table
 * of cases, and every failure message carries the joined arguments so the failing case can be
 * found. The tables fix the matching rules. --play-stretch is read in any letter case, with its
 * number either as the next argument or after "=". -STARTUP and -FRAME count wherever a dashed
 * argument holds their letters. Help and version count only as whole arguments, and the first
 * argument is the program's name, never a switch.
 */
#include <gtest/gtest.h>

#include "movara/shell/CommandLine.h"

using movara::shell::ReadCommandLine;

TEST(CommandLine, SwitchesInAnyLetterCaseAndUnknownArgumentsPassedOver) {
    struct Case {
        QStringList arguments;
        std::optional<int> playStretch;
    };
    // A word that is not a number after --play-stretch still gives a value, 0, rather than none,
    // so the demo runs and reports that there is no such exercise. The mixed case shows that
    // unknown and stray arguments around the switch are passed over, and that switches after its
    // number are still read.
    const Case cases[] = {
        {{"movara"}, std::nullopt},
        {{"movara", "--play-stretch", "3"}, 3},
        {{"movara", "--PLAY-STRETCH", "3"}, 3},
        {{"movara", "-Play-Stretch=12"}, 12},
        {{"movara", "-STARTUP", "--unknown", "stray", "--play-stretch", "7", "-frame"}, 7},
        {{"movara", "-startup", "-FRAME"}, std::nullopt},
        {{"movara", "--play-stretch", "x"}, 0},  // no such exercise: the demo says so
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadCommandLine(c.arguments).playStretch, c.playStretch) << c.arguments.join(' ').toStdString();
}

TEST(CommandLine, StartupAndFrameCountAnywhereAsLetters) {
    struct Case {
        QStringList arguments;
        bool startup;
        bool frame;
    };
    // Matching is a letter-case-blind search inside each argument: "x-framex" counts because it
    // holds "-frame", and "--STARTUPS" counts because it holds "-STARTUP".
    const Case cases[] = {
        {{"movara"}, false, false},
        {{"movara", "-STARTUP"}, true, false},
        {{"movara", "stray", "-startup"}, true, false},
        {{"movara", "-Frames"}, false, true},  // a longer word holding the letters counts
        {{"movara", "x-framex", "--STARTUPS"}, true, true},
        {{"movara", "startup", "frame"}, false, false},  // without the dash they are other words
        {{"-STARTUP"}, false, false},                    // the program's own name is not a switch
    };
    for (const Case& c : cases) {
        const auto line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.IsStartup, c.startup) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.ShowFrame, c.frame) << c.arguments.join(' ').toStdString();
    }
}

// Help and version are whole arguments in any letter case, wherever they stand; other
// words that hold the letters are passed over like any unknown argument.
TEST(CommandLine, HelpAndVersionAreWholeArgumentsInAnyLetterCase) {
    struct Case {
        QStringList arguments;
        bool help;
        bool version;
    };
    // When --version and --help are both given, both flags are set; main then prints only the
    // help, because it tests printHelp first. "-STARTUP--help" is neither, since help must be the
    // whole argument.
    const Case cases[] = {
        {{"movara", "--help"}, true, false},
        {{"movara", "-h"}, true, false},
        {{"movara", "--HELP"}, true, false},
        {{"movara", "--version"}, false, true},
        {{"movara", "--VERSION"}, false, true},
        {{"movara", "-STARTUP", "stray", "--Version"}, false, true},
        {{"movara", "--version", "--help"}, true, true},
        {{"movara", "--helpful", "x--version", "-STARTUP--help"}, false, false},
        {{"movara", "help", "version"}, false, false},
        {{"movara", "-STARTUP"}, false, false},
    };
    for (const Case& c : cases) {
        const auto line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.printHelp, c.help) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.printVersion, c.version) << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpNamesEverySwitch) {
    // The test checks only that each switch's text appears somewhere in the help, not its order or
    // the wording around it.
    const QString help = movara::shell::HelpText();
    for (const char* name : {"-STARTUP", "-FRAME", "--play-stretch N", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(name))) << name;
}
