/*
 * Checks the registry store's text form and the file that holds it. WriteRegistryText turns
 * RegistryKeys, a map from key path under HKEY_CURRENT_USER to named values, into export-style
 * text. ParseRegistryText reads that text back into keys plus a list of lines it could not read.
 * RegistryFile works on one path: read() parses the file and gathers unreadableLines(), and
 * update() applies a change and replaces the file whole, first copying a damaged file aside as
 * .damaged, then .damaged-2. Inputs are written through TempFolder and results are read back with
 * readAll.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/linux/RegistryFile.h"
#include "platform/linux/RegistryFileFormat.h"
#include "testing/TempFolder.h"

using namespace movara::platform;

namespace {

// Key path used throughout. It is written below HKEY_CURRENT_USER, and lookups in parsed results
// find it whatever its letter case in the text.
const QString kKey = QStringLiteral("Software\\Quenlo\\Movara");

// Gives an empty array when the file is missing or cannot be opened, so a missing file compares
// equal to empty content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One key holding each kind of value the format must carry: the largest dword, a string with
// backslashes, quotes and trailing spaces, an empty string, a non-ASCII name and text, a 64-byte
// binary long enough to wrap, an empty binary, two values of other types kept as raw bytes, and
// the default value under the empty name.
RegistryKeys sampleKeys() {
    RegistryKeys keys;
    RegistryValues& values = keys[kKey];
    values[QStringLiteral("Interval")] = RegistryValue::fromDword(30);
    values[QStringLiteral("Negative")] = RegistryValue::fromDword(0xFFFFFFFF);
    values[QStringLiteral("LogFile")] = RegistryValue::fromString(QStringLiteral("C:\\a \"quoted\" path\\x.stt  "));
    values[QStringLiteral("Empty")] = RegistryValue::fromString(QString());
    values[QStringLiteral("Zürich")] = RegistryValue::fromString(QStringLiteral("Grüße"));
    values[QStringLiteral("StretchInfo0")] = RegistryValue::fromBinary(QByteArray(64, '\xA5'));
    values[QStringLiteral("NoBytes")] = RegistryValue::fromBinary(QByteArray());
    values[QStringLiteral("Expandable")] = RegistryValue::fromOther(2, QByteArray("%\0T\0%\0\0\0", 8));
    values[QStringLiteral("Big")] = RegistryValue::fromOther(0xb, QByteArray(8, '\1'));
    values[QString()] = RegistryValue::fromString(QStringLiteral("default value"));
    // Subscripting alone creates a second key with no values, so the round trip must also keep
    // empty keys.
    keys[QStringLiteral("Software\\Quenlo\\Sinuo")];
    return keys;
}

}  // namespace

TEST(RegistryText, WrittenTextReadsBackTheSameAndIsReadable) {
    const RegistryKeys keys = sampleKeys();
    const QByteArray text = WriteRegistryText(keys);
    const RegistryText back = ParseRegistryText(text);
    EXPECT_EQ(back.keys, keys);
    EXPECT_TRUE(back.unreadable.empty());

    // The text is a header line and a blank line, then each key in brackets with its full root
    // name.
    EXPECT_TRUE(
        text.startsWith("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quenlo\\Movara]\n"));
    // Dwords are written as eight lowercase hex digits: 30 becomes 0000001e.
    EXPECT_TRUE(text.contains("\n\"Interval\"=dword:0000001e\n"));
    // Backslashes and quotes inside a string each get a backslash, and trailing spaces stay inside
    // the quotes.
    EXPECT_TRUE(text.contains("\n\"LogFile\"=\"C:\\\\a \\\"quoted\\\" path\\\\x.stt  \"\n"));
    // The value with the empty name is written as @.
    EXPECT_TRUE(text.contains("\n@=\"default value\"\n"));
    EXPECT_TRUE(text.contains("\"StretchInfo0\"=hex:a5,a5,"));
    EXPECT_TRUE(text.contains(",\\\n  a5,"));  // long binary values go on over several lines
    // A value of another type is written as hex(type), with the type in hex (here b), followed by
    // its raw bytes.
    EXPECT_TRUE(text.contains("\n\"Big\"=hex(b):01,01,01,01,01,01,01,01\n"));
}

// The bytes of the stored file are what other tools and older copies read: pinned.
TEST(RegistryText, AKnownStoreIsWrittenToExactBytes) {
    RegistryKeys keys;
    RegistryValues& values = keys[kKey];
    values[QStringLiteral("Sequence10")] = RegistryValue::fromDword(0);
    values[QStringLiteral("Sequence2")] = RegistryValue::fromDword(0xFFFFFFFF);
    values[QStringLiteral("LogFile")] = RegistryValue::fromString(QStringLiteral("/home/zoë/a \"b\"\\c.stt"));
    values[QStringLiteral("StretchInfo0")] =
        RegistryValue::fromBinary(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a"));
    values[QStringLiteral("Path")] = RegistryValue::fromOther(2, QByteArray::fromHex("2500"));
    values[QString()] = RegistryValue::fromString(QString());
    keys[QString()];
    // The pinned text shows the order. A key with an empty path is written as the bare root with
    // no values. The default value comes first. The remaining names follow in order, with their
    // numeric parts compared as numbers, so Sequence2 precedes Sequence10. Non-ASCII text is
    // UTF-8, and each key ends with a blank line. The 27 binary bytes break after the 25th: that
    // line ends with a comma and a backslash, and the rest goes on two spaces in.
    EXPECT_EQ(WriteRegistryText(keys),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Quenlo\\Movara]\n"
              "@=\"\"\n"
              "\"LogFile\"=\"/home/zo\xC3\xAB/a \\\"b\\\"\\\\c.stt\"\n"
              "\"Path\"=hex(2):25,00\n"
              "\"Sequence2\"=dword:ffffffff\n"
              "\"Sequence10\"=dword:00000000\n"
              "\"StretchInfo0\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,18,\\\n"
              "  19,1a\n"
              "\n");
}

// The names are inserted out of order. Under plain character order, Sequence10 and Sequence100
// would come before Sequence2, so the checks below tell number order apart from character order.
TEST(RegistryText, NumberedNamesAreWrittenInNumberOrder) {
    RegistryKeys keys;
    for (int n : {10, 2, 1, 100})
        keys[kKey][QStringLiteral("Sequence%1").arg(n)] = RegistryValue::fromDword(n);
    const QByteArray text = WriteRegistryText(keys);
    EXPECT_LT(text.indexOf("Sequence1\""), text.indexOf("Sequence2\""));
    EXPECT_LT(text.indexOf("Sequence2\""), text.indexOf("Sequence10\""));
    EXPECT_LT(text.indexOf("Sequence10\""), text.indexOf("Sequence100\""));
}

TEST(RegistryText, ReadsHandEditedAndExportedForms) {
    // One input holds every accepted variation: a UTF-8 byte-order mark, CR LF endings, a comment
    // line after a semicolon, the root and key path in lowercase, spaces around the equals sign,
    // uppercase hex digits (2D is 45), spaces between hex bytes and a continued hex line.
    const QByteArray crlf =
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n; a comment\r\n"
        "[hkey_current_user\\software\\quenlo\\movara]\r\n"
        "\"interval\" = dword:2D\r\n"
        "\"Bytes\"=hex:41, 42,\\\r\n    43\r\n";
    const RegistryText parsed = ParseRegistryText(crlf);
    EXPECT_TRUE(parsed.unreadable.empty());
    const RegistryValues& values = parsed.keys.at(kKey);  // names compare without letter case
    // Value names are also matched without letter case: interval is found as Interval, and Bytes
    // as BYTES.
    EXPECT_EQ(values.at(QStringLiteral("Interval")), RegistryValue::fromDword(45));
    EXPECT_EQ(values.at(QStringLiteral("BYTES")), RegistryValue::fromBinary("ABC"));
}

// Written by hand in the registry editor's export form: UTF-16 LE with a byte-order mark,
// CR LF, hexadecimal lines continued with a backslash, values of other types.
TEST(RegistryText, ReadsTheRegistryEditorsExport) {
    // The fixture is found through MOVARA_SOURCE_DIR. If that is unset or the file is unreadable,
    // readAll gives empty text and the size check below fails.
    const RegistryText parsed =
        ParseRegistryText(readAll(qEnvironmentVariable("MOVARA_SOURCE_DIR") + "/platform/tests/fixtures/exported.reg"));
    EXPECT_TRUE(parsed.unreadable.empty());
    ASSERT_EQ(parsed.keys.size(), 2u);
    // The parent key comes back as a key of its own with no values.
    EXPECT_TRUE(parsed.keys.at(QStringLiteral("Software\\Quenlo")).empty());
    const RegistryValues& values = parsed.keys.at(kKey);
    // A 19-byte prefix followed by the 45 bytes 1 through 0x2d gives a 64-byte value.
    QByteArray info = QByteArray::fromHex("a53c00ff102030405060708090a0b0c0d0e0f0");
    for (char c = 1; c <= 0x2d; ++c)
        info += c;
    // Types 2, 7 and b come back through fromOther as their raw bytes, not as converted text.
    const RegistryValues expected = {
        {QStringLiteral("Interval"), RegistryValue::fromDword(45)},
        {QStringLiteral("LogFile"), RegistryValue::fromString(QStringLiteral("C:\\Users\\Zoë\\Vuzuzev \"team\".stt"))},
        {QStringLiteral("StretchInfo0"), RegistryValue::fromBinary(info)},
        {QStringLiteral("Backup"), RegistryValue::fromOther(2, QByteArray::fromHex("2500540045004d00500025000000"))},
        {QStringLiteral("Names"), RegistryValue::fromOther(7, QByteArray::fromHex("61000000620000000000"))},
        {QStringLiteral("Big"), RegistryValue::fromOther(0xb, QByteArray::fromHex("0000000001000000"))},
        {QStringLiteral("SmartTimer"), RegistryValue::fromDword(1)},
    };
    EXPECT_EQ(values, expected);
}

// One line that does not read, between two that do: the others are kept, the line is
// reported with its number, and a save keeps the file as it was beside the store.
TEST(RegistryFile, KeepsEveryLineThatReadsAndReportsTheOthers) {
    // Each bad line is tried on its own, and each breaks one rule: text after a value, an
    // unterminated string, an unquoted name, a missing equals sign, a dword longer than eight
    // digits, an empty dword, a signed dword, a non-hex digit, an odd count of hex digits, a
    // non-hex type, a deletion marker, plain words and a repeated header.
    const char* badLines[] = {
        "\"A\"=dword:1 ; a comment",
        "\"A\"=\"unterminated",
        "\"A\"=\"text\" trailing",
        "A=dword:1",
        "\"A\" dword:1",
        "\"A\"=dword:123456789",
        "\"A\"=dword:",
        "\"A\"=dword:-1",
        "\"A\"=hex:4g",
        "\"A\"=hex:414",
        "\"A\"=hex(x):41",
        "\"A\"=-",
        "just words",
        "Windows Registry Editor Version 5.00",  // a second header
    };
    for (const char* bad : badLines) {
        movara::testing::TempFolder folder;
        const QString path = folder.configDir() + "/registry.reg";
        const QByteArray text = QByteArray("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\") +
                                kKey.toUtf8() + "]\n\"Before\"=dword:1\n" + bad + "\n\"After\"=\"kept\"\n";
        folder.write("config/registry.reg", text);
        RegistryFile store(path);

        RegistryValues expected = {{QStringLiteral("Before"), RegistryValue::fromDword(1)},
                                   {QStringLiteral("After"), RegistryValue::fromString(QStringLiteral("kept"))}};
        EXPECT_EQ(store.read().at(kKey), expected) << bad;
        store.read();  // reported once, however often the store is read
        // Each report holds the file path, the line number and the line's own text.
        EXPECT_EQ(store.unreadableLines(), (std::vector<UnreadableLine>{{path, 5, QString::fromUtf8(bad)}})) << bad;

        // Before writing, update copies the file as it was read to the path plus .damaged, since
        // the rewritten file no longer holds the bad line.
        ASSERT_TRUE(
            store.update([](RegistryKeys& keys) { keys[kKey][QStringLiteral("New")] = RegistryValue::fromDword(2); }));
        EXPECT_EQ(readAll(path + ".damaged"), text) << bad;
        expected[QStringLiteral("New")] = RegistryValue::fromDword(2);
        // A fresh RegistryFile reads the saved file, so the check does not rest on anything kept
        // in store.
        EXPECT_EQ(RegistryFile(path).read().at(kKey), expected) << bad;
    }
}

TEST(RegistryText, KeysUnderOtherRootsAreLeftOutWithTheirValues) {
    const RegistryText parsed = ParseRegistryText(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Quenlo\\Movara]\n\"Interval\"=dword:00000005\n\n"
        "[HKEY_CURRENT_USER\\Software\\Quenlo\\Movara]\n\"Interval\"=dword:0000001e\n"
        "[HKEY_CURRENT_USER\\Unclosed\n\"Lost\"=dword:00000001\n");
    // The key under another root is dropped together with its Interval of 5. The key line missing
    // its closing bracket takes the value below it down too. The lines are: header 1, blank 2,
    // other-root key 3, value 4, blank 5, key 6, value 7, unclosed key 8, value 9. Lines parsed
    // from bare text carry an empty path.
    EXPECT_EQ(parsed.keys.size(), 1u);
    EXPECT_EQ(parsed.keys.at(kKey).at(QStringLiteral("Interval")), RegistryValue::fromDword(30));
    // Each key line is reported, not every value of it.
    EXPECT_EQ(parsed.unreadable, (std::vector<UnreadableLine>{
                                     {QString(), 3, QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Quenlo\\Movara]")},
                                     {QString(), 8, QStringLiteral("[HKEY_CURRENT_USER\\Unclosed")}}));
}

TEST(RegistryFile, ValuesOfOtherTypesAreWrittenBackUnchanged) {
    movara::testing::TempFolder folder;
    const QByteArray others =
        "\"Backup\"=hex(2):25,00,54,00,00,00\n"
        "\"Big\"=hex(b):00,00,00,00,01,00,00,00\n"
        "\"Names\"=hex(7):61,00,00,00,00,00\n";
    const QByteArray key = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + kKey.toUtf8() + "]\n";
    folder.write("config/registry.reg", key + others);
    RegistryFile store(folder.configDir() + "/registry.reg");
    ASSERT_TRUE(
        store.update([](RegistryKeys& keys) { keys[kKey][QStringLiteral("Zoom")] = RegistryValue::fromDword(30); }));
    // The file comes back byte for byte with the existing lines unchanged. The new dword is placed
    // after Names by name order, and the key is closed by a blank line.
    EXPECT_EQ(readAll(folder.configDir() + "/registry.reg"), key + others + "\"Zoom\"=dword:0000001e\n\n");
    EXPECT_TRUE(store.unreadableLines().empty());
}

TEST(RegistryText, StringsEndAtNulAndKeepNoLineBreaks) {
    RegistryKeys keys;
    keys[kKey][QStringLiteral("A")] = RegistryValue::fromString(QStringLiteral("one\ntwo\r") + QChar(0) + "hidden");
    const RegistryText back = ParseRegistryText(WriteRegistryText(keys));
    // Line breaks become spaces and everything from the NUL on is dropped, so "one\ntwo\r"
    // followed by a NUL reads back as "one two ".
    EXPECT_EQ(back.keys.at(kKey).at(QStringLiteral("A")).text, QStringLiteral("one two "));
}

TEST(RegistryFile, UpdatesReplaceTheFileWhole) {
    movara::testing::TempFolder folder;
    const QString path = folder.configDir() + "/registry.reg";
    RegistryFile store(path);
    // A missing file reads as no keys.
    EXPECT_TRUE(store.read().empty());
    ASSERT_TRUE(store.update([](RegistryKeys& keys) { keys = sampleKeys(); }));
    ASSERT_TRUE(
        store.update([](RegistryKeys& keys) { keys[kKey][QStringLiteral("Added")] = RegistryValue::fromDword(1); }));

    RegistryKeys expected = sampleKeys();
    expected[kKey][QStringLiteral("Added")] = RegistryValue::fromDword(1);
    // The second update starts from what the first saved, so the file holds the sample plus Added.
    EXPECT_EQ(RegistryFile(path).read(), expected);
    // Only the store and its lock remain: no temporary file is left behind.
    EXPECT_EQ(QDir(folder.configDir()).entryList(QDir::Files), QStringList({"registry.reg", "registry.reg.lock"}));
}

TEST(RegistryFile, DamagedFilesAreKeptAsideAndNeverOverwritten) {
    movara::testing::TempFolder folder;
    const QString path = folder.configDir() + "/registry.reg";
    RegistryFile store(path);
    // Each save sets A to 7 under the key.
    const auto save = [&store] {
        return store.update([](RegistryKeys& keys) { keys[kKey][QStringLiteral("A")] = RegistryValue::fromDword(7); });
    };

    // Content that is not registry text at all is read as a single unreadable line.
    folder.write("config/registry.reg", "first damage");
    EXPECT_TRUE(store.read().empty());
    EXPECT_EQ(readAll(path), "first damage");  // reading alone changes nothing
    ASSERT_TRUE(save());
    EXPECT_EQ(readAll(path + ".damaged"), "first damage");

    folder.write("config/registry.reg", "second damage");
    // The earlier copy is never overwritten; the second damaged content goes to .damaged-2.
    ASSERT_TRUE(save());
    EXPECT_EQ(readAll(path + ".damaged"), "first damage");
    EXPECT_EQ(readAll(path + ".damaged-2"), "second damage");
    EXPECT_EQ(store.read().at(kKey).at(QStringLiteral("A")), RegistryValue::fromDword(7));
    // Each of the two damaged contents contributes one unreadable line.
    EXPECT_EQ(store.unreadableLines().size(), 2u);
}

TEST(RegistryFile, AStoreThatCannotBeReadIsNotReplaced) {
    movara::testing::TempFolder folder;
    // Something that exists but cannot be read as a file, even by the superuser.
    const QString path = folder.configDir() + "/registry.reg";
    // A directory sits at the store's path, so opening it as a file fails.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    RegistryFile store(path);
    EXPECT_TRUE(store.read().empty());
    // update writes nothing and returns false when the existing store could not be read.
    EXPECT_FALSE(store.update([](RegistryKeys& keys) { keys = sampleKeys(); }));
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}
