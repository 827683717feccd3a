/*
 * These tests cover WriteTrackerRecord and MigrateTrackerFiles against a SettingsFixture
 * (temporary folders and a settings store) with a FakeClock that fixes the time written. Records
 * are read back with TrackerReader, and counters are checked both in Settings and in the store
 * after a reload. The tests pin down several behaviours: 264 bytes per record, the action code
 * written, and which Stat counter each code raises. They also check the extra TrackerFileN files
 * and that a counter stops at its largest value. Finally, the ini's [Tracker] list is copied into
 * the store once only.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <limits>

#include "common/TrackerReader.h"
#include "common/UtilityLibrary.h"
#include "movara/settings/STR_LOG.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/tests/SettingsFixture.h"
#include "platform/fake/FakeClock.h"

using namespace movara;
using movara::platform::RegistryValue;
using movara::testing::SettingsFixture;

namespace {

// The store key that setTrackerFiles writes to and that storedKey is checked against.
const QString kMovaraKey = QStringLiteral("Software\\Quenlo\\Movara");

// Collects whole records until the reader reports no more.
std::vector<TrackerRecord> readRecords(const QString& path) {
    TrackerReader reader(path);
    std::vector<TrackerRecord> records;
    TrackerRecord record;
    while (reader.next(record))
        records.push_back(record);
    return records;
}

std::vector<int16_t> actionsIn(const QString& path) {
    std::vector<int16_t> actions;
    for (const TrackerRecord& record : readRecords(path))
        actions.push_back(record.Action);
    return actions;
}

// Writes each (n, path) pair as the string value "TrackerFile<n>" in a single store update.
void setTrackerFiles(SettingsFixture& f, const std::vector<std::pair<int, QString>>& files) {
    f.store.update([&files](platform::RegistryKeys& keys) {
        for (const auto& [n, path] : files)
            keys[kMovaraKey][QStringLiteral("TrackerFile%1").arg(n)] = RegistryValue::fromString(path);
    });
}

}  // namespace

TEST(WriteTrackerRecord, AppendsOneRecordPerAnswerToTheDefaultFile) {
    SettingsFixture f;
    Settings s = f.load();
    platform::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(14, 5, 0)));
    // The file the freshly loaded settings write to when no other log file is set.
    const QString main = f.folder.dataDir() + "/VUZUZEV.STT";

    WriteTrackerRecord(kActionStretchNow, s, f.storage, clock);
    EXPECT_EQ(QFileInfo(main).size(), 264);
    clock.advanceSeconds(60);
    WriteTrackerRecord(kActionStretchInOne, s, f.storage, clock);
    WriteTrackerRecord(kActionTimedOut, s, f.storage, clock);
    // Three records of 264 bytes each make 792 bytes.
    EXPECT_EQ(QFileInfo(main).size(), 792);

    const std::vector<TrackerRecord> records = readRecords(main);
    ASSERT_EQ(records.size(), 3u);
    // kActionStretchNow, kActionStretchInOne and kActionTimedOut are written as 1, 3 and 7.
    EXPECT_EQ(actionsIn(main), (std::vector<int16_t>{1, 3, 7}));
    EXPECT_EQ(records[0].DayNumber, 20072);  // 12-14-2026
    EXPECT_EQ(records[0].TimeNumber, Time2Num("14:05:00pm"));
    // The clock was advanced by 60 seconds, so the second record's time is 14:06.
    EXPECT_EQ(records[1].TimeNumber, Time2Num("14:06:00pm"));
    EXPECT_FALSE(TrackerFieldText(records[0].UserName).empty());
    EXPECT_FALSE(TrackerFieldText(records[0].MachineName).empty());
}

TEST(WriteTrackerRecord, EveryCodeIsRecordedAndCounted) {
    struct Case {
        int16_t action;
        // The Settings counter that this action code must raise.
        int32_t Settings::*counter;
    };
    // The codes 7, 5 and 0 all count as StatNoAction.
    const Case cases[] = {
        {1, &Settings::StatFinished},  {3, &Settings::StatDelay1Minute}, {4, &Settings::StatDelay5Minute},
        {6, &Settings::StatCancelled}, {7, &Settings::StatNoAction},     {5, &Settings::StatNoAction},
        {0, &Settings::StatNoAction},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case makes every counter start at zero, so the total must come
        // to exactly 1.
        SettingsFixture f;
        Settings s = f.load();
        s.LogFile = f.folder.dataDir() + "/mine.stt";
        platform::FakeClock clock;
        WriteTrackerRecord(c.action, s, f.storage, clock);
        EXPECT_EQ(actionsIn(s.LogFile), std::vector<int16_t>{c.action});
        EXPECT_EQ(s.*c.counter, 1) << c.action;
        const int32_t total =
            s.StatFinished + s.StatCancelled + s.StatDelay1Minute + s.StatDelay5Minute + s.StatNoAction;
        EXPECT_EQ(total, 1) << c.action;
        // A reload from the store shows the counter was saved, not just changed in memory.
        const Settings reloaded = f.load();
        EXPECT_EQ(reloaded.*c.counter, 1) << c.action;  // saved with the other counters
    }
}

TEST(WriteTrackerRecord, FurtherFilesAreEachTriedAndAMissingFolderIsPassedOver) {
    SettingsFixture f;
    Settings s = f.load();
    const QString second = f.folder.dataDir() + "/second.stt";
    const QString thirtySecond = f.folder.dataDir() + "/last.stt";
    // Entry 3 points into a folder that does not exist, entry 4 is only spaces, and 32 is the
    // highest index used.
    setTrackerFiles(f, {{2, second}, {3, f.folder.path() + "/no/such/folder/x.stt"}, {4, "   "}, {32, thirtySecond}});
    platform::FakeClock clock;

    WriteTrackerRecord(kActionCancelStretch, s, f.storage, clock);
    EXPECT_EQ(actionsIn(second), std::vector<int16_t>{6});
    EXPECT_EQ(actionsIn(thirtySecond), std::vector<int16_t>{6});
    EXPECT_EQ(actionsIn(f.folder.dataDir() + "/VUZUZEV.STT"), std::vector<int16_t>{6});
    // Writing was skipped for the missing folder rather than creating it.
    EXPECT_FALSE(QFileInfo::exists(f.folder.path() + "/no"));
    EXPECT_EQ(f.storedKey().at("StatCancelled"), RegistryValue::fromDword(1));
}

TEST(WriteTrackerRecord, WithoutASettingsKeyOnlyTheMainFileIsWritten) {
    SettingsFixture f;
    // These default Settings were never loaded: the record still reaches the main file, but no
    // counter moves and nothing is stored.
    Settings s;
    platform::FakeClock clock;
    WriteTrackerRecord(kActionStretchNow, s, f.storage, clock);
    EXPECT_EQ(actionsIn(f.folder.dataDir() + "/VUZUZEV.STT"), std::vector<int16_t>{1});
    EXPECT_EQ(s.StatFinished, 0);
    EXPECT_TRUE(f.store.read().empty());
}

TEST(WriteTrackerRecord, ACounterStopsAtItsLargestValue) {
    SettingsFixture f;
    Settings s = f.load();
    s.StatFinished = std::numeric_limits<int32_t>::max();
    platform::FakeClock clock;
    // Another StatFinished at the maximum neither wraps nor moves; the value stays 0x7FFFFFFF in
    // memory and in the store.
    WriteTrackerRecord(kActionStretchNow, s, f.storage, clock);
    EXPECT_EQ(s.StatFinished, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(f.storedKey().at("StatFinished"), RegistryValue::fromDword(0x7FFFFFFF));
}

TEST(MigrateTrackerFiles, CopiesTheSettingsFileListOnce) {
    SettingsFixture f;
    // On the first load, File1 and File3 are copied and File2 is skipped because it is only
    // blanks; IsTrackerInRegistry is then set to 1.
    f.writeIni("[Tracker]\nFile1=/shared/one.stt\nFile3=/shared/three.stt\nFile2=  \n");
    f.load();
    platform::RegistryValues key = f.storedKey();
    EXPECT_EQ(key.at("TrackerFile1"), RegistryValue::fromString("/shared/one.stt"));
    EXPECT_EQ(key.at("TrackerFile3"), RegistryValue::fromString("/shared/three.stt"));
    EXPECT_FALSE(key.count("TrackerFile2"));
    EXPECT_EQ(key.at("IsTrackerInRegistry"), RegistryValue::fromDword(1));

    // Once the list is in the store, a changed or extended ini is ignored: File1 keeps its old
    // path and File5 is not added.
    f.writeIni("[Tracker]\nFile1=/elsewhere/changed.stt\nFile5=/shared/five.stt\n");
    f.load();
    key = f.storedKey();
    EXPECT_EQ(key.at("TrackerFile1"), RegistryValue::fromString("/shared/one.stt"));
    EXPECT_FALSE(key.count("TrackerFile5"));
}
