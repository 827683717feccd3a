/*
 * Checks the registry wrappers over a registry file in a temporary folder: how each typed read
 * treats each stored value type, when keys open, and when writes reach the file. Store builds its
 * members in declaration order, so the folder exists before the file path is made, and the file
 * exists before the Registry that reads it. Values are seeded straight through the file's update,
 * while the assertions go through the wrappers and LastRegError.
 */
#include "movara/settings/STR_REGI.h"
#include "platform/linux/RegistryFile.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::platform::RegistryValue;

namespace {

const QString kKey = QStringLiteral("Software\\Quenlo\\Movara");

struct Store {
    movara::testing::TempFolder folder;
    platform::RegistryFile file{folder.configDir() + "/registry.reg"};
    Registry registry{file};
};

}  // namespace

TEST(RegistryWrappers, ReadsFollowTheTypeRules) {
    Store s;
    s.file.update([](platform::RegistryKeys& keys) {
        auto& key = keys[kKey];
        // 0xFFFFFFFE read back as a signed 32-bit number is -2, which the first dword read
        // expects.
        key["Dword"] = RegistryValue::fromDword(0xFFFFFFFE);
        key["Text"] = RegistryValue::fromString("  padded  ");
        key["Empty"] = RegistryValue::fromString("");
        key["Long"] = RegistryValue::fromString(QString(300, 'x'));
        key["OneByte"] = RegistryValue::fromBinary("A");
        key["TwoBytes"] = RegistryValue::fromBinary("AB");
        key["Huge"] = RegistryValue::fromBinary(QByteArray(1025, 'h'));
    });
    RegKey key = s.registry.RegOpenKeyFull(kKey);
    ASSERT_TRUE(key);
    Registry& r = s.registry;

    EXPECT_EQ(r.RegGetDword(key, "Dword", 5), -2);
    EXPECT_EQ(r.LastRegError, kRegSuccess);
    // A string where a number is asked for gives the default, 5, while a missing name also sets
    // kRegFileNotFound.
    EXPECT_EQ(r.RegGetDword(key, "Text", 5), 5);
    EXPECT_EQ(r.RegGetDword(key, "missing", 5), 5);
    EXPECT_EQ(r.LastRegError, kRegFileNotFound);
    EXPECT_TRUE(r.RegGetBool(key, "Dword", false));
    // A string read as a bool gives the default passed in, true here.
    EXPECT_TRUE(r.RegGetBool(key, "Text", true));

    EXPECT_EQ(r.RegGetString(key, "Dword", "dflt"), "dflt");
    // Strings come back trimmed. An empty string counts as absent, and a 300-character value is
    // cut to 255.
    EXPECT_EQ(r.RegGetString(key, "Text", "dflt"), "padded");
    EXPECT_EQ(r.RegGetString(key, "Empty", "dflt"), "dflt");
    EXPECT_EQ(r.RegGetString(key, "Long", "dflt"), QString(255, 'x'));

    // One byte, more than 1024 bytes and a value that is not binary all read as empty; two bytes
    // pass through unchanged.
    EXPECT_EQ(r.RegGetBinary(key, "OneByte"), QByteArray());
    EXPECT_EQ(r.RegGetBinary(key, "TwoBytes"), QByteArray("AB"));
    EXPECT_EQ(r.RegGetBinary(key, "Huge"), QByteArray());
    EXPECT_EQ(r.RegGetBinary(key, "Text"), QByteArray());
}

TEST(RegistryWrappers, KeysOpenOnlyWhenTheyExistAndWritesArriveOnClose) {
    Store s;
    Registry& r = s.registry;
    EXPECT_FALSE(r.RegKeyExists(kKey));
    EXPECT_FALSE(r.RegOpenKeyFull(kKey));
    EXPECT_EQ(r.LastRegError, kRegFileNotFound);

    RegKey key = r.RegCreateKeyPath(kKey);
    ASSERT_TRUE(key);
    EXPECT_TRUE(r.RegKeyExists(kKey));
    // Key paths match without regard to letter case, but only whole path parts match, so Quen is
    // not a key.
    EXPECT_TRUE(r.RegKeyExists("software\\QUENLO"));  // a parent of a stored key exists too
    EXPECT_FALSE(r.RegKeyExists("Software\\Quen"));

    r.RegSetDword(key, "Interval", 45);
    r.RegSetString(key, "Name", "text");
    r.RegSetBinary(key, "Bytes", "xyz");
    r.RegSetBool(key, "Flag", true);
    EXPECT_EQ(r.RegGetDword(key, "Interval", 0), 45);  // visible through the open key at once
    // The set value lives in the open key; the file holds no Interval until the key is closed.
    EXPECT_FALSE(s.file.read().at(kKey).count("Interval"));
    r.RegCloseKey(key);
    EXPECT_EQ(r.LastRegError, kRegSuccess);

    const platform::RegistryValues stored = s.file.read().at(kKey);
    // The lower-case lookup finds the value set as Interval, so the stored names match without
    // regard to case.
    EXPECT_EQ(stored.at("interval"), RegistryValue::fromDword(45));
    EXPECT_EQ(stored.at("Name"), RegistryValue::fromString("text"));
    EXPECT_EQ(stored.at("Bytes"), RegistryValue::fromBinary("xyz"));
    // A bool is stored as a dword holding 1.
    EXPECT_EQ(stored.at("Flag"), RegistryValue::fromDword(1));

    // A key built by default is no handle, so a write through it fails with kRegInvalidHandle.
    RegKey none;
    r.RegSetDword(none, "Interval", 1);
    EXPECT_EQ(r.LastRegError, kRegInvalidHandle);
}
