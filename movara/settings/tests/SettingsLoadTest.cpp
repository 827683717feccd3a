/*
 * Tests how start-up loading builds the settings from three sources: the settings file on a first
 * run, the registry store on later runs, and the distribution profile in the program folder. It
 * also tests how saving writes the settings back. Each test makes a fresh SettingsFixture, seeds
 * the file, the store or the program folder, loads, and checks the result or the values now
 * stored. A first load also writes the store, so a second load in the same fixture reads the
 * registry instead of the settings file; several tests depend on that order.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>

#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsStore.h"
#include "movara/settings/tests/SettingsFixture.h"
#include "platform/linux/RegistryFileFormat.h"

using namespace movara;
using movara::platform::RegistryValue;
using movara::testing::SettingsFixture;

namespace {

const QString kMovaraKey = QStringLiteral("Software\\Quenlo\\Movara");

// A missing or unreadable file reads as empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the first SequenceCount entries count; the rest of the array is ignored.
std::vector<int16_t> sequenceOf(const Settings& s) {
    return {s.Sequence.begin(), s.Sequence.begin() + s.SequenceCount};
}

std::vector<int16_t> splashOf(const Settings& s) {
    return {s.SplashSequence.begin(), s.SplashSequence.begin() + s.SplashSequenceCount};
}

}  // namespace

TEST(LoadAllSettings, FirstRunWithoutSettingsFileStoresReadableDefaults) {
    SettingsFixture f;
    const Settings s = f.load({1, 3, 4});

    // The built-in defaults apply, since there is no settings file to import.
    EXPECT_EQ(s.Interval, 30);
    EXPECT_EQ(s.NumStretches, 3);
    EXPECT_EQ(s.Sound, 1);
    EXPECT_FALSE(s.SmartTimer);
    EXPECT_FALSE(s.Is24HourTime);
    EXPECT_TRUE(s.AskOptions);
    EXPECT_TRUE(s.AskQuit);
    EXPECT_EQ(std::count(s.TimeToStretch.begin(), s.TimeToStretch.end(), true), 0);
    EXPECT_EQ(sequenceOf(s), (std::vector<int16_t>{1, 3, 4}));  // stretch numbers, not catalogue entries
    EXPECT_EQ(s.BirdSongsDirectory, f.folder.programDir() + "/BirdSongs");
    EXPECT_TRUE(QFileInfo(s.SoundDirectory).isDir());

    // This first load wrote the store in the regedit text format, with dwords as eight hex digits,
    // so Interval 30 appears as 0000001e.
    const QByteArray text = readAll(f.registryPath());
    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\n"));
    // Sequence3 holding 4 and Sequence4 holding 0 show that the stored list ends after the three
    // installed stretches.
    for (const char* line :
         {"[HKEY_CURRENT_USER\\Software\\Quenlo\\Movara]", "\"Interval\"=dword:0000001e",
          "\"NumStretches\"=dword:00000003", "\"SmartTimer\"=dword:00000000", "\"AskOptions\"=dword:00000001",
          "\"TimeToStretch48\"=dword:00000000", "\"Sequence3\"=dword:00000004", "\"Sequence4\"=dword:00000000",
          "\"DefaultSounds\"=dword:00000000", "\"IsTrackerInRegistry\"=dword:00000001",
          "\"Is24HourTime\"=dword:00000000"})
        EXPECT_TRUE(text.contains(QByteArray(line) + "\n")) << line;
    // Values only an administrator sets are not written when the import has nothing to keep.
    for (const char* absent : {"\"LogFile\"", "\"StandingSeconds\""})
        EXPECT_FALSE(text.contains(absent)) << absent;
}

TEST(LoadAllSettings, SecondRunReadsTheKeyAndKeepsTheClockOfTheFirst) {
    SettingsFixture f;
    f.writeIni("[Setup]\nInterval=20\nIs24HourTime=No\nSmartTimer=Yes\n");
    Settings first = f.load();
    EXPECT_FALSE(first.Is24HourTime);
    first.TimeToStretch[17] = true;
    first.CountdownLeft = 1200;
    first.SoundFiles[0] = SoundFile{f.folder.write("program/Sounds/a.wav", "RIFF"), false};
    // Writes the changed values into the store that the first load created.
    SaveSettings(first, f.storage);
    f.writeIni("[Setup]\nInterval=50\n");  // read only on the first run

    // The store now exists, so this load reads the registry and ignores the settings file's
    // Interval 50.
    const Settings second = f.load();
    EXPECT_FALSE(second.Is24HourTime);  // the first run stored the settings file's "No"
    EXPECT_EQ(second.Interval, 20);
    EXPECT_TRUE(second.SmartTimer);
    EXPECT_TRUE(second.TimeToStretch[17]);
    EXPECT_EQ(second.CountdownLeft, 1200);
    EXPECT_EQ(second.SoundFiles[0].Name, first.SoundFiles[0].Name);
    EXPECT_FALSE(second.SoundFiles[0].Loop);
    // Only the first sound slot was set before saving.
    EXPECT_TRUE(second.SoundFiles[1].Name.isEmpty());

    // A store without the value shows the 24-hour clock.
    f.store.update([](platform::RegistryKeys& keys) { keys[kMovaraKey].erase(QStringLiteral("Is24HourTime")); });
    EXPECT_TRUE(f.load().Is24HourTime);
}

// The busy programs are one string value: a store from before it existed gives the shipped
// list, an emptied list reads back empty, and a hand-made value longer than the registry's
// strings is cut to them.
TEST(LoadSettingsFromRegistry, TheBusyProgramListFromTheStore) {
    SettingsFixture f;
    EXPECT_TRUE(f.load().WaitWhileBusy);
    // With no BusyPrograms value stored yet, the shipped list is loaded.
    EXPECT_EQ(f.load().BusyPrograms, DefaultBusyPrograms());
    struct Case {
        const char* name;
        std::optional<QString> stored;
        QStringList loaded;
    };
    // 300 characters, longer than a registry string can be.
    const QString longName(300, QLatin1Char('x'));
    const Case cases[] = {
        {"absent", std::nullopt, DefaultBusyPrograms()},
        {"emptied", QStringLiteral(";"), {}},
        {"listed", QStringLiteral("zoom; pdfpc ;"), {"zoom", "pdfpc"}},
        {"too long", QStringLiteral("obs;") + longName, {"obs", longName.left(251)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.store.update([&c](platform::RegistryKeys& keys) {
            if (c.stored)
                keys[kMovaraKey][QStringLiteral("BusyPrograms")] = platform::RegistryValue::fromString(*c.stored);
            else
                keys[kMovaraKey].erase(QStringLiteral("BusyPrograms"));
        });
        Settings loaded = f.load();
        EXPECT_EQ(loaded.BusyPrograms, c.loaded);
        // A save and a second load show that the list comes back unchanged.
        SaveSettings(loaded, f.storage);
        EXPECT_EQ(f.load().BusyPrograms, c.loaded);
    }
}

TEST(LoadAllSettings, SinuoIconSwitchesTheKey) {
    SettingsFixture f;
    // An icon named Sinuo.ico in the program folder makes loading use the Sinuo key instead of the
    // Movara key.
    f.folder.write("program/Sinuo.ico", "icon");
    f.writeIni("[Setup]\nInterval=25\n");
    f.load();
    // Nothing went under Movara; the imported Interval 25 went to the Sinuo key.
    EXPECT_TRUE(f.storedKey(kMovaraKey).empty());
    EXPECT_EQ(f.storedKey(QStringLiteral("Software\\Quenlo\\Sinuo")).at("Interval"), RegistryValue::fromDword(25));

    f.store.update([](platform::RegistryKeys& keys) {
        keys[QStringLiteral("Software\\Quenlo\\Sinuo")]["Interval"] = RegistryValue::fromDword(40);
        keys[QStringLiteral("Software\\Quenlo\\Movara")]["Interval"] = RegistryValue::fromDword(10);
    });
    // When both keys hold an Interval, the Sinuo key's 40 is the one read.
    EXPECT_EQ(f.load().Interval, 40);
}

TEST(LoadSettingsFromIni, YesIsTrueInAnyLetterCaseAndNothingElse) {
    struct Case {
        const char* line;
        bool want;
    };
    const Case cases[] = {
        {"ShowMessages=yes", true},
        {"ShowMessages=YES", true},
        {"ShowMessages= Yes ", true},
        {"ShowMessages=yessir", true},  // only three characters are read
        {"ShowMessages=Y", false},
        {"ShowMessages=True", false},
        {"ShowMessages=1", false},
        {"ShowMessages=", false},
        {"", true},  // missing: the default "Yes"
    };
    // A fresh fixture for each row, so every load is a first run that reads the settings file.
    for (const Case& c : cases) {
        SettingsFixture f;
        // The section is written in lower case, and the rows that expect false show that it is
        // still found.
        f.writeIni(QByteArray("[setup]\n") + c.line + "\n");
        EXPECT_EQ(f.load().ShowMessages, c.want) << c.line;
    }
}

TEST(LoadSettings, ANumberedListEndsAtItsFirstGap) {
    SettingsFixture ini;
    // Sequence3 is missing, so Sequence4 is never reached and the list is 3, 1.
    ini.writeIni("[Vuzuzev]\nNumStretchesOnDisk=3\nSequence1=3\nSequence2=1\nSequence4=2\n");
    EXPECT_EQ(sequenceOf(ini.load()), (std::vector<int16_t>{3, 1}));

    SettingsFixture reg;
    // The first load stores Sequence1 to Sequence3 as 1, 2, 3, from the default installed
    // stretches.
    reg.load();
    reg.store.update([](platform::RegistryKeys& keys) {
        auto& key = keys[kMovaraKey];
        key.erase(QStringLiteral("Sequence3"));
        key["Sequence4"] = RegistryValue::fromDword(2);
    });
    // Removing Sequence3 ends the list after two entries, even though Sequence4 is set.
    EXPECT_EQ(sequenceOf(reg.load()), (std::vector<int16_t>{1, 2}));
}

TEST(LoadSettingsFromRegistry, RebuildsTheStretchOrderOnlyWhenNothingElseFillsABreak) {
    struct Case {
        const char* name;
        bool showMessages;
        bool images;
        bool storedOrderEmpty;
        int storedCount;
        bool rebuilt;
    };
    // The order is rebuilt when the stored count of stretches on disk differs from the three
    // installed, or when the stored order is empty and neither messages nor images can fill a
    // break.
    const Case cases[] = {
        {"installed set changed", true, true, false, 2, true},
        {"same set, order kept", true, true, false, 3, false},
        {"empty, messages off", false, true, true, 3, true},
        {"empty, no images", true, false, true, 3, true},
        {"empty, messages fill breaks", true, true, true, 3, false},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        // Two splash images give a splash sequence of 1, 2.
        if (c.images) {
            f.folder.write("program/SPLASH1.DAT", "image");
            f.folder.write("program/SPLASH2.DAT", "image");
        }
        Settings s = f.load();
        s.ShowMessages = c.showMessages;
        s.Sequence.fill(0);
        s.Sequence[0] = 2;
        s.SequenceCount = c.storedOrderEmpty ? 0 : 1;
        if (c.storedOrderEmpty)
            s.Sequence[0] = 0;
        // A stored count of 2 against the three installed marks the installed set as changed.
        s.NumStretchesOnDisk = static_cast<int16_t>(c.storedCount);
        SaveSettings(s, f.storage);

        const Settings loaded = f.load();
        const std::vector<int16_t> kept = c.storedOrderEmpty ? std::vector<int16_t>() : std::vector<int16_t>({2});
        // A rebuilt order lists every installed stretch in number order.
        EXPECT_EQ(sequenceOf(loaded), c.rebuilt ? std::vector<int16_t>({1, 2, 3}) : kept) << c.name;
        EXPECT_EQ(splashOf(loaded), c.images ? std::vector<int16_t>({1, 2}) : std::vector<int16_t>()) << c.name;
    }
}

TEST(LoadSettings, DistributionProfileSetsStartAndMinimumInterval) {
    SettingsFixture f;
    // Record 13 sets the start interval, 22 the number of stretches, 31 the message times, 35
    // turns voice off with NO, and 42 sets the minimum interval.
    f.writeProfile(43, {{13, "20"}, {22, "5"}, {31, "  7 12"}, {35, "NO"}, {42, "45"}});
    f.writeIni("[Setup]\nSound=1\nVoiceInstruction=Yes\n");
    Settings first = f.load();
    EXPECT_EQ(first.Interval, 45);  // the profile's 20 is below its own minimum
    EXPECT_EQ(first.NumStretches, 5);
    EXPECT_EQ(first.MinimumInterval, 45);
    EXPECT_EQ(first.MessageSeconds[0], 7);
    EXPECT_EQ(first.MessageSeconds[1], 12);
    EXPECT_FALSE(first.VoiceAvailable);
    // With voice unavailable, the settings file's VoiceInstruction=Yes is turned off too.
    EXPECT_FALSE(first.VoiceInstruction);
    EXPECT_TRUE(first.SoundAvailable);

    first.Interval = 30;
    first.NumStretches = 2;
    SaveSettings(first, f.storage);
    const Settings second = f.load();
    EXPECT_EQ(second.Interval, 45);     // the minimum holds at every start
    EXPECT_EQ(second.NumStretches, 2);  // starting values only when read from the file
    // The loaded record holds plain text, even though the store keeps it enciphered.
    EXPECT_EQ(second.StretchInfo[42].substr(0, 2), "45");
}

// Distributors ship these bytes (records enciphered with the key "Bend Forward!"), and the
// store keeps them enciphered the same way: pinned.
TEST(LoadSettings, AShippedProfileReadsToKnownValuesAndIsStoredAsShipped) {
    // Each record is 64 enciphered bytes; the blank one fills every slot except 31 and 42.
    const QByteArray blank = QByteArray::fromHex(
        "86be150fabb9d433185c3c740ccf53f2ec77cb63052b3db999841953414c709a"
        "6be97c7239ae897a7b293feea557a9b82c1c9fdb3ec99214296faeaa24987745");
    const QByteArray messageTimes = QByteArray::fromHex(  // "  7 12  3999 -5"
        "86be020fbaabd4330b45256d0cc246f2ec77cb63052b3db999841953414c709a"
        "6be97c7239ae897a7b293feea557a9b82c1c9fdb3ec99214296faeaa24987745");
    const QByteArray minimumInterval = QByteArray::fromHex(  // "45"
        "92ab150fabb9d433185c3c740ccf53f2ec77cb63052b3db999841953414c709a"
        "6be97c7239ae897a7b293feea557a9b82c1c9fdb3ec99214296faeaa24987745");
    QByteArray profile;
    for (int n = 0; n < 43; ++n)
        profile += n == 31 ? messageTimes : n == 42 ? minimumInterval : blank;
    SettingsFixture f;
    f.folder.write("program/VUZUZEV.DAT", profile);

    const Settings s = f.load();
    // Message times are read in fields of three characters, so "  3999" splits into 3 and 999, and
    // fields past the text give 0.
    EXPECT_EQ(std::vector<int16_t>(s.MessageSeconds.begin(), s.MessageSeconds.begin() + 7),
              (std::vector<int16_t>{7, 12, 3, 999, -5, 0, 0}));
    EXPECT_EQ(s.MinimumInterval, 45);
    EXPECT_EQ(s.Interval, 45);
    EXPECT_EQ(s.NumStretches, 3);  // a blank record leaves the default
    EXPECT_TRUE(s.VoiceAvailable);
    EXPECT_TRUE(s.SoundAvailable);
    // The store keeps the shipped enciphered bytes unchanged.
    EXPECT_EQ(f.storedKey().at("StretchInfo0"), RegistryValue::fromBinary(blank));
    EXPECT_EQ(f.storedKey().at("StretchInfo42"), RegistryValue::fromBinary(minimumInterval));
}

TEST(LoadSettings, ProfileSwitchesSoundOffAndGivesADefaultMessageTime) {
    SettingsFixture f;
    // With only 38 records, record 37 is read but there is no record 42, so no minimum interval is
    // set; the spaces around NO are trimmed.
    f.writeProfile(38, {{37, "  NO  "}, {13, "x"}});
    const Settings s = f.load();
    EXPECT_FALSE(s.SoundAvailable);
    EXPECT_EQ(s.Sound, 0);
    // With no message time in the profile, the first one defaults to 4.
    EXPECT_EQ(s.MessageSeconds[0], 4);
    EXPECT_EQ(s.Interval, 30);  // record 13 holds no number
    EXPECT_EQ(s.MinimumInterval, 0);
}

TEST(LoadSettings, DefaultSoundsListTheFirst64WaveFiles) {
    SettingsFixture f;
    // Two-digit names from s00 to s69 make alphabetical order match number order.
    for (int n = 0; n < 70; ++n)
        f.folder.write(QStringLiteral("program/Sounds/s%1.wav").arg(n, 2, 10, QLatin1Char('0')), "RIFF");
    f.folder.write("program/Sounds/notes.txt", "not a sound");
    const Settings s = f.load();
    EXPECT_EQ(s.SoundFiles[0].Name, f.folder.programDir() + "/Sounds/s00.wav");
    EXPECT_EQ(s.SoundFiles[63].Name, f.folder.programDir() + "/Sounds/s63.wav");
    // Default sounds are set to loop.
    EXPECT_TRUE(std::all_of(s.SoundFiles.begin(), s.SoundFiles.end(), [](const SoundFile& file) { return file.Loop; }));
}

TEST(LoadSettingsFromIni, AListedSoundThatIsMissingIsPassedOver) {
    SettingsFixture f;
    const QString kept = f.folder.write("program/mine/kept.wav", "RIFF");
    const QString last = f.folder.write("program/mine/last.wav", "RIFF");
    // File2 names a missing file and is skipped without leaving a gap, so File3 moves up to the
    // second slot and, with no Loop3, loops.
    f.writeIni(QStringLiteral("[Sound]\nDefaultSounds=No\nFile1=%1\nLoop1=no\nFile2=/nowhere/gone.wav\nLoop2=No\n"
                              "File3=%2\nFile5=%1\n")
                   .arg(kept, last)
                   .toUtf8());
    const Settings s = f.load();
    EXPECT_EQ(s.SoundFiles[0].Name, kept);
    EXPECT_FALSE(s.SoundFiles[0].Loop);
    EXPECT_EQ(s.SoundFiles[1].Name, last);
    EXPECT_TRUE(s.SoundFiles[1].Loop);
    EXPECT_TRUE(s.SoundFiles[2].Name.isEmpty());  // the blank File4 ends the list
}

TEST(LoadSettings, NumbersBeyondSixteenBitsAreHeldAtTheLimit) {
    SettingsFixture ini;
    ini.writeIni("[Setup]\nInterval=99999\nNumStretches=-99999\n");
    const Settings fromIni = ini.load();
    // Values are clamped to the 16-bit range: 99999 becomes 32767 and -99999 becomes -32768.
    EXPECT_EQ(fromIni.Interval, 32767);
    EXPECT_EQ(fromIni.NumStretches, -32768);

    SettingsFixture reg;
    reg.load();
    reg.store.update(
        [](platform::RegistryKeys& keys) { keys[kMovaraKey]["Interval"] = RegistryValue::fromDword(70000); });
    EXPECT_EQ(reg.load().Interval, 32767);
}

TEST(LoadAllSettings, ADamagedStoreIsKeptAsideAndTheImportRunsAgain) {
    SettingsFixture f;
    f.writeIni("[Setup]\nInterval=25\n");
    // The store file breaks off in the middle of a key name, so it cannot be parsed.
    f.folder.write("config/registry.reg", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Quen");
    EXPECT_EQ(f.load().Interval, 25);
    // The broken file is moved aside with .damaged added to its name, and its bytes are kept as
    // they were.
    EXPECT_TRUE(readAll(f.registryPath() + ".damaged").endsWith("Quen"));
    // The import ran again and wrote the settings file's 25 into a new store.
    EXPECT_EQ(f.storedKey().at("Interval"), RegistryValue::fromDword(25));
}

TEST(LoadAllSettings, TheImportedTrackerPathOutlivesTheFirstRun) {
    SettingsFixture f;
    f.writeIni("[Setup]\nLogFile=/shared/team.stt\nStandingSeconds=9\n");
    EXPECT_EQ(f.load().LogFile, "/shared/team.stt");
    // This load reads the store, so the first load must have written both imported values there.
    const Settings second = f.load();
    EXPECT_EQ(second.LogFile, "/shared/team.stt");
    EXPECT_EQ(second.StandingSeconds, 9);
}

TEST(SaveAskQuestions, WriteOnlyTheirOwnValue) {
    SettingsFixture f;
    Settings s = f.load();
    s.Interval = 55;
    s.AskOptions = false;
    s.AskQuit = false;
    // Only AskOptions is written; AskQuit keeps the 1 stored by the first load.
    SaveAskOptions(s, f.storage);
    EXPECT_EQ(f.storedKey().at("AskOptions"), RegistryValue::fromDword(0));
    EXPECT_EQ(f.storedKey().at("AskQuit"), RegistryValue::fromDword(1));
    SaveAskQuit(s, f.storage);
    EXPECT_EQ(f.storedKey().at("AskQuit"), RegistryValue::fromDword(0));
    // Interval 55 was never saved, so the store still holds the default 30.
    EXPECT_EQ(f.storedKey().at("Interval"), RegistryValue::fromDword(30));
}
