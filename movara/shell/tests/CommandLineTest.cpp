#include <gtest/gtest.h>

#include "movara/shell/CommandLine.h"

using movara::shell::ReadCommandLine;

TEST(CommandLine, SwitchesInAnyLetterCaseAndUnknownArgumentsPassedOver) {
    struct Case {
        QStringList arguments;
        std::optional<int> playStretch;
    };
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
