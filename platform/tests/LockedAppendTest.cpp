/*
 * Checks that appending a fixed-size record first pads a file whose length is not a multiple of
 * the record size with zero bytes up to the next boundary. It also checks that a missing folder is
 * reported as not opened, and is not created.
 */
#include "platform/LockedAppend.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace movara::platform;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(LockedAppend, KeepsRecordsOnRecordBoundaries) {
    movara::testing::TempFolder folder;
    const QByteArray record(8, 'R');
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    // With 8-byte records, "AAA" is 3 bytes, so 5 zero bytes bring it to 8 before the record.
    // "AAAAAAAAB" is 9 bytes, so 7 zero bytes bring it to 16.
    const Case cases[] = {
        {"", "RRRRRRRR"},                                               // created
        {"AAAAAAAA", "AAAAAAAARRRRRRRR"},                               // whole records
        {"AAA", QByteArray("AAA") + QByteArray(5, '\0') + "RRRRRRRR"},  // a record cut short is completed first
        {"AAAAAAAAB", QByteArray("AAAAAAAAB") + QByteArray(7, '\0') + "RRRRRRRR"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, t0 to t3, so one case's result does not carry into the
        // next.
        const QString path = folder.dataDir() + QStringLiteral("/t%1.stt").arg(n++);
        // An empty before means the file does not exist until the append creates it.
        if (!c.before.isEmpty())
            folder.write("data/" + QFileInfo(path).fileName(), c.before);
        EXPECT_EQ(AppendWholeRecord(path, record), AppendResult::Appended);
        EXPECT_EQ(readAll(path), c.after) << c.before.toStdString();
    }
}

TEST(LockedAppend, AMissingFolderIsReportedAndNotCreated) {
    movara::testing::TempFolder folder;
    const QString path = folder.path() + "/missing/t.stt";
    // The folder is neither made nor written to; the append reports NotOpened instead.
    EXPECT_EQ(AppendWholeRecord(path, QByteArray(8, 'R')), AppendResult::NotOpened);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/missing"));
}
