// Several processes at once: copies appending to one shared tracker file, and a copy
// killed in the middle of saving its settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <map>
#include <memory>

#include "common/TrackerReader.h"
#include "movara/settings/tests/SettingsFixture.h"
#include "platform/linux/RegistryFileFormat.h"

using namespace movara;

namespace {

// Names of the regular files in the config folder that match "*.damaged*"; the killed-save test
// below expects this list to be empty.
QStringList damagedCopies(const QString& configDir) {
    return QDir(configDir).entryList({"*.damaged*"}, QDir::Files);
}

}  // namespace

TEST(TrackerFile, FourProcessesAppendingAtOnceLoseNothing) {
    movara::testing::TempFolder folder;
    const QString path = folder.dataDir() + "/shared.stt";
    constexpr int kWriters = 4;
    constexpr int kRecordsEach = 2000;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<QProcess>());
        // Every writer is started before any is waited on, so all four append to the same file at
        // once; each gets "append", the file, its index and its record count.
        writers.back()->start(SETTINGS_CHILD, {"append", path, QString::number(w), QString::number(kRecordsEach)});
    }
    for (auto& writer : writers) {
        // Each child gets up to 120 seconds, and a nonzero exit code prints that child's stderr.
        ASSERT_TRUE(writer->waitForFinished(120000));
        ASSERT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }

    // Any lost or torn append changes the size: 4 writers × 2000 records × 264 bytes = 2,112,000
    // bytes.
    EXPECT_EQ(QFileInfo(path).size(), kWriters * kRecordsEach * 264);
    TrackerReader reader(path);
    TrackerRecord record;
    std::map<std::string, int> nextOf;  // each writer's records arrive whole and in its own order
    while (reader.next(record)) {
        const std::string writer = TrackerFieldText(record.UserName);
        // The map's operator[] starts a new writer at 0, so that writer's k-th record must carry
        // TimeNumber k; a missing or reordered record fails here.
        ASSERT_EQ(record.TimeNumber, nextOf[writer]++) << writer;
        ASSERT_EQ(TrackerFieldText(record.MachineName), "machine-" + writer);
        ASSERT_EQ(record.Action, 1);
    }
    // No partial record may follow the last whole one.
    EXPECT_EQ(reader.trailingBytes(), 0);
    // Exactly four distinct user names were seen, one per writer.
    ASSERT_EQ(nextOf.size(), static_cast<size_t>(kWriters));
    for (const auto& [writer, count] : nextOf)
        EXPECT_EQ(count, kRecordsEach) << writer;
}

TEST(RegistryFile, AProcessKilledWhileSavingLeavesAWholeStore) {
    movara::testing::TempFolder folder;
    QProcess saver;
    // The "save" child keeps saving, and each line on its stdout is counted as one finished save.
    saver.start(SETTINGS_CHILD, {"save", folder.configDir(), folder.programDir()});
    ASSERT_TRUE(saver.waitForStarted());
    int saves = 0;
    QByteArray output;
    while (saves < 40) {
        // Every newline read so far counts, so one read can push "saves" past 40.
        ASSERT_TRUE(saver.waitForReadyRead(60000)) << saver.readAllStandardError().toStdString();
        output += saver.readAllStandardOutput();
        saves = static_cast<int>(output.count('\n'));
    }
    // QProcess::kill ends the child abruptly while it is still saving.
    saver.kill();
    saver.waitForFinished();

    QFile file(folder.configDir() + "/registry.reg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const platform::RegistryText parsed = platform::ParseRegistryText(file.readAll());
    ASSERT_TRUE(parsed.unreadable.empty());
    const platform::RegistryValues& values = parsed.keys.at(QStringLiteral("Software\\Quenlo\\Movara"));
    // One save or the next, never a mixture: every value of a save carries its number.
    const uint32_t generation = values.at("StatFinished").dword;
    // The store holds at least the save before the last one reported; for example, with 40 lines
    // read, StatFinished must be 39 or more.
    EXPECT_GE(generation, static_cast<uint32_t>(saves - 1));
    for (const char* name : {"StatCancelled", "StatNoAction", "CountdownLeft", "Sequence1"})
        EXPECT_EQ(values.at(name).dword, generation) << name;
    EXPECT_TRUE(damagedCopies(folder.configDir()).isEmpty());
}
