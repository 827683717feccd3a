/*
 * Builds the in-memory report. LoadTracker streams kept records into a ReportTable, which counts
 * each answer and stores each row with its user and machine names replaced by pool ids.
 */
#include "tallyrep/report/ReportTable.h"

#include "common/TextHelpers.h"
#include "common/TrackerReader.h"
#include "tallyrep/report/TrackerScan.h"

namespace movara::tallyrep {

uint32_t NamePool::idOf(std::span<const char> field) {
    const std::string_view text = TrimmedBlanks(std::string_view(field.data(), field.size()));
    // The transparent hash and equal_to<> let the lookup use the trimmed view without building a
    // string, so "Ann  " and "Ann" share one id.
    if (const auto found = ids_.find(text); found != ids_.end())
        return found->second;
    const auto id = static_cast<uint32_t>(names_.size());
    names_.emplace_back(text);
    ids_.emplace(std::string(text), id);
    return id;
}

void ReportTable::add(const TrackerRecord& record) {
    counts_.add(record.Action);
    rows_.push_back({record.TimeNumber, record.DayNumber, record.Action, names_.idOf(record.UserName),
                     names_.idOf(record.MachineName)});
}

LoadResult LoadTracker(const QString& trackerPath, ReportRange range) {
    LoadResult result;
    TrackerReader reader(trackerPath);
    if (!reader.isOpen())
        return result;
    result.status = LoadStatus::Loaded;
    result.trailingBytes = ScanTracker(reader, range, [&](const TrackerRecord& record) { result.table.add(record); });
    return result;
}

}  // namespace movara::tallyrep
