#pragma once
// Walks the records of a tracker file that a range keeps, reading it in large blocks.
#include "common/TrackerReader.h"
#include "tallyrep/report/ReportRange.h"

#include <vector>

namespace movara::tallyrep {

// Calls keep(record) for every record the range keeps, in file order. Returns the
// bytes of an incomplete last record, which are left out.
template <typename Keep>
qint64 ScanTracker(TrackerReader& reader, ReportRange range, Keep&& keep) {
    constexpr std::size_t kBlockRecords = 4096;  // about 1 MB a read
    std::vector<TrackerRecordBytes> block(kBlockRecords);
    TrackerRecord record;
    for (;;) {
        const std::size_t got = reader.nextBlock(block);
        for (std::size_t i = 0; i < got; ++i) {
            record = DecodeTrackerRecord(block[i]);
            if (range.keeps(record.DayNumber))
                keep(record);
        }
        if (got < block.size())
            return reader.trailingBytes();
    }
}

}  // namespace movara::tallyrep
