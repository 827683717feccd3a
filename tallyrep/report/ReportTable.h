#pragma once
// The listed records of one load, kept small: a row is 16 bytes and every distinct
// user or machine name is stored once, so a million records stay a few megabytes.
#include "common/TrackerRecord.h"
#include "tallyrep/report/ActionCounts.h"
#include "tallyrep/report/ReportRange.h"

#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace movara::tallyrep {

struct ReportRow {
    int32_t TimeNumber = 0;
    int16_t DayNumber = 0;
    int16_t Action = 0;
    uint32_t User = 0;     // index into the table's names
    uint32_t Machine = 0;  // index into the table's names
};

// Each distinct name once, trimmed of its padding.
class NamePool {
public:
    uint32_t idOf(std::span<const char> field);
    const std::string& text(uint32_t id) const {
        return names_[id];
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::vector<std::string> names_;
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids_;
};

class ReportTable {
public:
    void add(const TrackerRecord& record);

    const std::vector<ReportRow>& rows() const {
        return rows_;
    }
    const std::string& name(uint32_t id) const {
        return names_.text(id);
    }
    const ActionCounts& counts() const {
        return counts_;
    }

private:
    std::vector<ReportRow> rows_;
    NamePool names_;
    ActionCounts counts_;
};

enum class LoadStatus { Loaded, CannotOpen };

struct LoadResult {
    LoadStatus status = LoadStatus::CannotOpen;
    ReportTable table;
    qint64 trailingBytes = 0;  // bytes of an incomplete last record, left out
};

// Reads the tracker file, never creating or changing it, and keeps the records the
// range keeps.
LoadResult LoadTracker(const QString& trackerPath, ReportRange range);

}  // namespace movara::tallyrep
