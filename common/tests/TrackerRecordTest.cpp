/*
 * Checks the fixed 264-byte tracker record: its little-endian layout and its stored bytes, and how
 * names are trimmed, cut and padded. It also checks that TrackerReader returns whole records in
 * order, reports the size of a trailing partial record, and opens a file without creating or
 * changing it.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "common/TrackerReader.h"
#include "common/TrackerRecord.h"
#include "testing/TempFolder.h"

using namespace movara;

namespace {

// Each sample's time and action follow its action number, so the reader test can tell the records
// apart by their order.
TrackerRecord sample(int16_t action) {
    TrackerRecord record;
    record.DayNumber = 20000;
    record.TimeNumber = 50700 + action;
    record.Action = action;
    FillUserAndMachine(record, "ann", "desk-7");
    return record;
}

QByteArray bytesOf(const TrackerRecord& record) {
    const TrackerRecordBytes bytes = EncodeTrackerRecord(record);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

TEST(TrackerRecord, PacksFieldsLittleEndianWithoutGaps) {
    TrackerRecord record;
    record.DayNumber = 0x0102;
    record.TimeNumber = -2;  // the sign travels in the top byte
    record.Action = 7;
    FillUserAndMachine(record, "ann", "desk");
    const QByteArray bytes = bytesOf(record);
    // The 264 bytes are 8 bytes of numbers followed by two name fields of 128 bytes each.
    ASSERT_EQ(bytes.size(), 264);
    // Day 0x0102 gives 02 01 in two bytes, time −2 gives FE FF FF FF in four bytes, and action 7
    // gives 07 00 in two bytes.
    EXPECT_EQ(bytes.left(8), QByteArray("\x02\x01\xFE\xFF\xFF\xFF\x07\x00", 8));
    EXPECT_EQ(bytes.mid(8, 128), QByteArray("ann").leftJustified(128, ' '));
    EXPECT_EQ(bytes.mid(136, 128), QByteArray("desk").leftJustified(128, ' '));

    const TrackerRecord back = DecodeTrackerRecord(EncodeTrackerRecord(record));
    EXPECT_EQ(back.DayNumber, record.DayNumber);
    EXPECT_EQ(back.TimeNumber, record.TimeNumber);
    EXPECT_EQ(back.Action, record.Action);
    EXPECT_EQ(back.UserName, record.UserName);
    EXPECT_EQ(back.MachineName, record.MachineName);
}

// Tracker files of earlier versions and other machines hold exactly these bytes.
TEST(TrackerRecord, WritesTheStoredBytes) {
    TrackerRecord record;
    record.DayNumber = 20071;   // 12-13-2026
    record.TimeNumber = 50700;  // 14:05:00
    record.Action = 4;
    FillUserAndMachine(record, "ann", "desk-7");
    // Day, time, action, then "ann" and "desk-7", each padded with blanks to 128 bytes.
    const QByteArray want =
        "674e0cc600000400616e6e20202020202020202020202020202020202020202020202020202020202020202020202020"
        "202020202020202020202020202020202020202020202020202020202020202020202020202020202020202020202020"
        "202020202020202020202020202020202020202020202020202020202020202020202020202020206465736b2d372020"
        "202020202020202020202020202020202020202020202020202020202020202020202020202020202020202020202020"
        "202020202020202020202020202020202020202020202020202020202020202020202020202020202020202020202020"
        "202020202020202020202020202020202020202020202020";
    // Comparing as hex keeps a mismatch readable in the failure message.
    EXPECT_EQ(bytesOf(record).toHex(), want);

    const QByteArray stored = QByteArray::fromHex(want);
    // The span fixes the length at compile time, so decoding reads exactly kSize bytes of the
    // stored copy.
    const TrackerRecord back =
        DecodeTrackerRecord(std::span<const char, TrackerRecord::kSize>(stored.constData(), TrackerRecord::kSize));
    EXPECT_EQ(back.DayNumber, 20071);
    EXPECT_EQ(back.TimeNumber, 50700);
    EXPECT_EQ(back.Action, 4);
    EXPECT_EQ(TrackerFieldText(back.MachineName), "desk-7");
}

TEST(TrackerRecord, NamesAreTrimmedCutAndPadded) {
    struct Case {
        std::string given;
        std::string stored;
    };
    // 130 letters are cut to 128. 127 letters plus the two-byte é would need 129 bytes, and
    // stopping at 128 would split it, so only the 127 letters stay. With 126 letters the whole é
    // fits. Text after an embedded NUL is dropped.
    const Case cases[] = {
        {std::string(130, 'u'), std::string(128, 'u')},
        {"  ann  ", "ann"},
        {std::string("ann\0junk", 8), "ann"},
        {"", ""},
        {std::string(127, 'u') + "\xC3\xA9", std::string(127, 'u')},  // no half of the "é" at the end
        {std::string(126, 'u') + "\xC3\xA9", std::string(126, 'u') + "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        TrackerRecord record;
        FillUserAndMachine(record, c.given, "m");
        // The field holds the stored text followed by blanks up to 128 bytes, and TrackerFieldText
        // gives the text back without the blanks.
        EXPECT_EQ(std::string(record.UserName.begin(), record.UserName.end()),
                  c.stored + std::string(128 - c.stored.size(), ' '));
        EXPECT_EQ(TrackerFieldText(record.UserName), c.stored);
    }
}

TEST(TrackerReader, ReadsWholeRecordsInOrderAndSetsAsideATrailingPart) {
    struct Case {
        int records;
        int extraBytes;
    };
    // The cases are whole records only, records with a tail, a tail shorter than one record, and
    // an empty file. The tail is counted by trailingBytes and never returned as a record.
    for (const Case c : {Case{3, 0}, Case{2, 100}, Case{0, 5}, Case{0, 0}}) {
        QByteArray file;
        for (int i = 0; i < c.records; ++i)
            file += bytesOf(sample(static_cast<int16_t>(i + 1)));
        file += QByteArray(c.extraBytes, 'x');
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);

        TrackerReader reader(buffer);
        TrackerRecord record;
        int count = 0;
        while (reader.next(record)) {
            ++count;
            EXPECT_EQ(record.Action, count);
            EXPECT_EQ(TrackerFieldText(record.MachineName), "desk-7");
        }
        EXPECT_EQ(count, c.records);
        EXPECT_EQ(reader.trailingBytes(), c.extraBytes);
    }
}

TEST(TrackerReader, NeverCreatesOrChangesTheFile) {
    movara::testing::TempFolder folder;
    const QString missing = folder.dataDir() + "/VUZUZEV.STT";
    // Opening a path that does not exist must fail without leaving an empty file behind.
    TrackerReader absent(missing);
    TrackerRecord record;
    EXPECT_FALSE(absent.isOpen());
    EXPECT_FALSE(absent.next(record));
    EXPECT_FALSE(QFile::exists(missing));

    const QString path = folder.write("data/shared.stt", bytesOf(sample(1)));
    // Read-only permissions show that the reader needs only read access.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    TrackerReader reader(path);
    EXPECT_TRUE(reader.isOpen());
    EXPECT_TRUE(reader.next(record));
    EXPECT_EQ(record.Action, 1);
}
