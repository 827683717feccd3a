// Any bytes as a tracker file: every whole record decodes, the rest is counted aside.
#include "common/TrackerReader.h"

#include <QBuffer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    movara::TrackerReader reader(buffer);
    movara::TrackerRecord record;
    size_t records = 0;
    while (reader.next(record)) {
        ++records;
        const movara::TrackerRecordBytes again = movara::EncodeTrackerRecord(record);
        if (!std::equal(again.begin(), again.end(), bytes.constData() + (records - 1) * again.size()))
            std::abort();
        (void)movara::TrackerFieldText(record.UserName);
    }
    if (records * movara::TrackerRecord::kSize + static_cast<size_t>(reader.trailingBytes()) != size)
        std::abort();
    return 0;
}
