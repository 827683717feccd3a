#pragma once
// Reads a tracker file record by record without ever changing it.
#include "common/TrackerRecord.h"

#include <QFile>
#include <QIODevice>
#include <QString>
#include <cstddef>
#include <span>

namespace movara {

// Record n always starts at byte 264 × n. Bytes after the last whole record (a record
// whose writing was cut short) are not read as a record; trailingBytes() tells how
// many there are, so the caller can mention them.
class TrackerReader {
public:
    // Opens the file read-only; a missing file is not created.
    explicit TrackerReader(const QString& path);
    // Reads from a device that is already open for reading.
    explicit TrackerReader(QIODevice& device);

    bool isOpen() const {
        return device_->isOpen();
    }
    // The next whole record; false at the end of the file or at a read error.
    bool next(TrackerRecord& record);
    // Fills the block with the next whole records, as stored, in one read; returns how
    // many (fewer than the block holds only at the end of the file or at a read error).
    // Large blocks make a long file quick to read.
    std::size_t nextBlock(std::span<TrackerRecordBytes> block);
    // After next() returned false: bytes of an incomplete last record (0 … 263).
    qint64 trailingBytes() const {
        return trailingBytes_;
    }

private:
    QFile file_;
    QIODevice* device_;
    qint64 trailingBytes_ = 0;
};

}  // namespace movara
