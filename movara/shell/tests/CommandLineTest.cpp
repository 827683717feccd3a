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
