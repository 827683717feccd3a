/*
 * Checks ProgramBusy, which holds only while the program file exists and the given owner process
 * is alive; an owner of 0 never counts as running.
 */
#include "wndlink/linux/RunningProgram.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <csignal>

namespace {

TEST(ProgramBusy, WhileTheFileExistsAndItsOwnerRuns) {
    movara::testing::TempFolder folder;
    const std::string program = folder.write("movara", "program").toStdString();
    const std::string missing = (folder.path() + "/nothing/movara").toStdString();

    EXPECT_TRUE(wndlink::ProgramBusy(program, getpid()));
    EXPECT_FALSE(wndlink::ProgramBusy(missing, getpid()));
    EXPECT_FALSE(wndlink::ProgramBusy(program, 0));  // owner unknown

    // A process that has ended counts as ended before it is reaped, and after.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    siginfo_t info{};
    // WNOWAIT leaves the child unreaped, so the first check sees a process that has exited but is
    // not yet collected; the waitpid that follows reaps it for the second check.
    ASSERT_EQ(waitid(P_PID, child, &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(wndlink::ProgramBusy(program, child));
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_FALSE(wndlink::ProgramBusy(program, child));
}

}  // namespace
