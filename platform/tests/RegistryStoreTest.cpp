#include "platform/linux/RegistryFile.h"
#include "platform/linux/RegistryFileFormat.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace movara::platform;

namespace {

const QString kKey = QStringLiteral("Software\\Quenlo\\Movara");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    values[QString()] = RegistryValue::fromString(QStringLiteral("default value"));
    keys[QStringLiteral("Software\\Quenlo\\Sinuo")];
    return keys;
}

}  // namespace

TEST(RegistryText, WrittenTextReadsBackTheSameAndIsReadable) {
    const RegistryKeys keys = sampleKeys();
    const QByteArray text = WriteRegistryText(keys);
    EXPECT_EQ(ParseRegistryText(text), keys);

    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quenlo\\Movara]\n"));
    EXPECT_TRUE(text.contains("\n\"Interval\"=dword:0000001e\n"));
    EXPECT_TRUE(text.contains("\n\"LogFile\"=\"C:\\\\a \\\"quoted\\\" path\\\\x.stt  \"\n"));
    EXPECT_TRUE(text.contains("\n@=\"default value\"\n"));
    EXPECT_TRUE(text.contains("\"StretchInfo0\"=hex:a5,a5,"));
    EXPECT_TRUE(text.contains(",\\\n  a5,"));  // long binary values go on over several lines
}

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
    const QByteArray crlf =
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n; a comment\r\n"
        "[hkey_current_user\\software\\quenlo\\movara]\r\n"
        "\"interval\" = dword:2D\r\n"
        "\"Bytes\"=hex:41, 42,\\\r\n    43\r\n";
    const std::optional<RegistryKeys> keys = ParseRegistryText(crlf);
    ASSERT_TRUE(keys);
    const RegistryValues& values = keys->at(kKey);  // names compare without letter case
    EXPECT_EQ(values.at(QStringLiteral("Interval")), RegistryValue::fromDword(45));
    EXPECT_EQ(values.at(QStringLiteral("BYTES")), RegistryValue::fromBinary("ABC"));

    const QString utf16Text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\X]\r\n\"A\"=\"b\"\r\n");
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    const std::optional<RegistryKeys> exported = ParseRegistryText(utf16);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->at(QStringLiteral("X")).at(QStringLiteral("A")), RegistryValue::fromString(QStringLiteral("b")));
}

TEST(RegistryText, RefusesWhatItCannotRead) {
    const char* header = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n";
    const QByteArray cases[] = {
        "",
        "garbage",
        "[HKEY_CURRENT_USER\\K]\n\"A\"=dword:1\n",  // no header
        QByteArray(header) + "\"A\"=dword:123456789\n",
        QByteArray(header) + "\"A\"=dword:\n",
        QByteArray(header) + "\"A\"=dword:-1\n",
        QByteArray(header) + "\"A\"=hex:4g\n",
        QByteArray(header) + "\"A\"=hex:41,\n",
        QByteArray(header) + "\"A\"=hex:414\n",
        QByteArray(header) + "\"A\"=\"unterminated\n",
        QByteArray(header) + "\"A\"=\"text\" trailing\n",
        QByteArray(header) + "\"A\"=hex(2):41,00\n",
        QByteArray(header) + "\"A\" dword:1\n",
        QByteArray(header) + "just words\n",
        "Windows Registry Editor Version 5.00\n\"A\"=dword:1\n",  // value outside a key
        "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\K]\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K\n",
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(ParseRegistryText(text)) << text.toStdString();
}

TEST(RegistryText, StringsEndAtNulAndKeepNoLineBreaks) {
    RegistryKeys keys;
    keys[kKey][QStringLiteral("A")] = RegistryValue::fromString(QStringLiteral("one\ntwo\r") + QChar(0) + "hidden");
    const std::optional<RegistryKeys> back = ParseRegistryText(WriteRegistryText(keys));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(kKey).at(QStringLiteral("A")).text, QStringLiteral("one two "));
}

TEST(RegistryFile, UpdatesReplaceTheFileWhole) {
    movara::testing::TempFolder folder;
    const QString path = folder.configDir() + "/registry.reg";
    RegistryFile store(path);
    EXPECT_TRUE(store.read().empty());
    ASSERT_TRUE(store.update([](RegistryKeys& keys) { keys = sampleKeys(); }));
    ASSERT_TRUE(store.update([](RegistryKeys& keys) { keys[kKey][QStringLiteral("Added")] = RegistryValue::fromDword(1); }));

    RegistryKeys expected = sampleKeys();
    expected[kKey][QStringLiteral("Added")] = RegistryValue::fromDword(1);
    EXPECT_EQ(RegistryFile(path).read(), expected);
    // Only the store and its lock remain: no temporary file is left behind.
    EXPECT_EQ(QDir(folder.configDir()).entryList(QDir::Files), QStringList({"registry.reg", "registry.reg.lock"}));
}

TEST(RegistryFile, DamagedFilesAreKeptAsideAndNeverOverwritten) {
    movara::testing::TempFolder folder;
    const QString path = folder.configDir() + "/registry.reg";
    RegistryFile store(path);

    folder.write("config/registry.reg", "first damage");
    EXPECT_TRUE(store.read().empty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readAll(path + ".damaged"), "first damage");

    folder.write("config/registry.reg", "second damage");
    ASSERT_TRUE(store.update([](RegistryKeys& keys) { keys[kKey][QStringLiteral("A")] = RegistryValue::fromDword(7); }));
    EXPECT_EQ(readAll(path + ".damaged"), "first damage");
    EXPECT_EQ(readAll(path + ".damaged-2"), "second damage");
    EXPECT_EQ(store.read().at(kKey).at(QStringLiteral("A")), RegistryValue::fromDword(7));
}

TEST(RegistryFile, AStoreThatCannotBeReadIsNotReplaced) {
    movara::testing::TempFolder folder;
    // Something that exists but cannot be read as a file, even by the superuser.
    const QString path = folder.configDir() + "/registry.reg";
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    RegistryFile store(path);
    EXPECT_TRUE(store.read().empty());
    EXPECT_FALSE(store.update([](RegistryKeys& keys) { keys = sampleKeys(); }));
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}
