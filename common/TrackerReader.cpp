/*
 * Reads tracker records of fixed size from a file or from any open device, in blocks or one at a
 * time through DecodeTrackerRecord. The reader owns the QFile only when it is built from a path.
 * device_ points either at that file or at the caller's device, which must outlive the reader.
 */
#include "common/TrackerReader.h"

namespace movara {

// nextBlock treats the span as one run of bytes, which holds only while the array has no padding.
static_assert(sizeof(TrackerRecordBytes) == TrackerRecord::kSize, "blocks are read as one run of bytes");

TrackerReader::TrackerReader(const QString& path) : file_(path), device_(&file_) {
    // A failed open is not reported here; isOpen() reports it, and reads then return nothing.
    file_.open(QIODevice::ReadOnly);
}

TrackerReader::TrackerReader(QIODevice& device) : device_(&device) {}

bool TrackerReader::next(TrackerRecord& record) {
    TrackerRecordBytes bytes;
    if (nextBlock(std::span<TrackerRecordBytes>(&bytes, 1)) == 0)
        return false;
    record = DecodeTrackerRecord(bytes);
    return true;
}

std::size_t TrackerReader::nextBlock(std::span<TrackerRecordBytes> block) {
    if (!device_->isOpen() || block.empty())
        return 0;
    char* const start = block.front().data();
    const qint64 wanted = static_cast<qint64>(block.size_bytes());
    qint64 filled = 0;
    // read may return fewer bytes than asked for, so it is repeated until the block is full, the
    // input ends or an error occurs.
    while (filled < wanted) {
        const qint64 got = device_->read(start + filled, wanted - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    const qint64 recordSize = static_cast<qint64>(TrackerRecord::kSize);
    // A later call at the very end reads nothing and keeps the count.
    if (filled < wanted && filled > 0)
        trailingBytes_ = filled % recordSize;
    // The division drops a partial record: 600 bytes give 2 records and 72 trailing bytes.
    return static_cast<std::size_t>(filled / recordSize);
}

}  // namespace movara
