// Running programs seen in /proc: a small program copied under a listed name and started.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/RunningPrograms.h"

namespace movara::platform {
namespace {

class RunningProgramsTest : public ::testing::Test {
protected:
    // Starts a copy of `sleep` named `name`; it ends with the test.
    void run(const QString& name) {
        const QString copy = folder_.filePath(name);
        ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), copy));
        auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
        process.start(copy, {QStringLiteral("60")});
        ASSERT_TRUE(process.waitForStarted());
    }
    void TearDown() override {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished();
        }
    }

    QTemporaryDir folder_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    std::unique_ptr<RunningPrograms> programs_ = CreateRunningPrograms();
};

TEST_F(RunningProgramsTest, AListedProgramIsSeenByItsFileNameInAnyLetterCase) {
    // Longer than the kernel's 15-character short name: the executable's name tells.
    run(QStringLiteral("movara-meeting-probe"));
    run(QStringLiteral("mvzoom"));
    struct Case {
        QStringList listed;
        bool running;
    };
    const Case cases[] = {
        {{"mvzoom"}, true},          {{"editor", "MVZoom"}, true}, {{"movara-meeting-probe"}, true},
        {{"movara-meeting"}, false},  // only whole names
        {{"mvzoo"}, false},          {{"", " "}, false},           {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.join(QLatin1Char(';')).toStdString());
        EXPECT_EQ(programs_->anyRunning(c.listed), c.running);
    }
}

TEST_F(RunningProgramsTest, AProgramThatEndedIsNoLongerSeen) {
    run(QStringLiteral("mvpresent"));
    ASSERT_TRUE(programs_->anyRunning({"mvpresent"}));
    processes_.front()->kill();
    processes_.front()->waitForFinished();
    EXPECT_FALSE(programs_->anyRunning({"mvpresent"}));
}

}  // namespace
}  // namespace movara::platform
