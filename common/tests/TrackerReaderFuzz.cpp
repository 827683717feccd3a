// Any bytes as a tracker file: every whole record decodes, the rest is counted aside,
// and reading in blocks of any size gives the same records as reading one at a time.
#include "common/TrackerReader.h"

#include <QBuffer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

    QBuffer again(&bytes);
    again.open(QIODevice::ReadOnly);
    movara::TrackerReader blocks(again);
    std::vector<movara::TrackerRecordBytes> block(size == 0 ? 1 : 1 + data[0] % 7);
    size_t read = 0;
    for (;;) {
        const size_t got = blocks.nextBlock(block);
        for (size_t i = 0; i < got; ++i, ++read)
            if (!std::equal(block[i].begin(), block[i].end(), bytes.constData() + read * block[i].size()))
                std::abort();
        if (got < block.size())
            break;
    }
    if (read != records || blocks.trailingBytes() != reader.trailingBytes())
        std::abort();
    return 0;
}
