/*
 * Checks that ShowRunningCopy reports another running copy only when the window finder returns a
 * handle other than 0 or -1, and that it then shows that window. While the finder searches the
 * given program folder, the application window must carry a title other than kApplicationTitle, so
 * the search cannot find this window itself. When no copy is found, the title is put back and no
 * window is shown.
 */
#include "movara/shell/SingleCopy.h"
#include "platform/fake/FakeWindowFinder.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using movara::platform::FakeWindowFinder;

TEST(SingleCopy, EndsOnlyWhenAnotherCopysWindowWasFound) {
    struct Case {
        movara::platform::WindowHandle found;
        bool anotherCopy;
    };
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{0x1200007, true}}) {
        SCOPED_TRACE(c.found);
        QWidget applicationWindow;
        applicationWindow.setWindowTitle(movara::shell::kApplicationTitle);
        FakeWindowFinder finder(c.found);
        QString titleWhileSearching;
        finder.onFind = [&] {
            titleWhileSearching = applicationWindow.windowTitle();
        };

        EXPECT_EQ(movara::shell::ShowRunningCopy(applicationWindow, finder, "/opt/movara"), c.anotherCopy);

        EXPECT_NE(titleWhileSearching, movara::shell::kApplicationTitle);
        EXPECT_EQ(finder.searchedFolders, std::vector<QString>{"/opt/movara"});
        if (c.anotherCopy) {
            EXPECT_EQ(finder.shownWindows, std::vector{c.found});
        } else {
            EXPECT_TRUE(finder.shownWindows.empty());
            EXPECT_EQ(applicationWindow.windowTitle(), movara::shell::kApplicationTitle);
        }
    }
}

}  // namespace
