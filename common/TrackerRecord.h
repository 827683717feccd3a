#pragma once
// One answer to a break prompt as the tracker file stores it. Both programs use this
// layout: the reminder appends records, the report program reads them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace movara {

struct TrackerRecord {
    static constexpr std::size_t kSize = 264;
    static constexpr std::size_t kNameSize = 128;

    int16_t DayNumber = 0;   // Date2Num of the day of the answer
    int32_t TimeNumber = 0;  // Time2Num of the time of the answer
    int16_t Action = 0;      // the prompt's answer code
    // 8-bit text, left-aligned, padded with blanks, not terminated.
    std::array<char, kNameSize> UserName{};
    std::array<char, kNameSize> MachineName{};
};

using TrackerRecordBytes = std::array<char, TrackerRecord::kSize>;

// The record on disk: fields packed without gaps, integers little-endian.
TrackerRecordBytes EncodeTrackerRecord(const TrackerRecord& record);
TrackerRecord DecodeTrackerRecord(std::span<const char, TrackerRecord::kSize> bytes);

// Stores both names left-aligned, cut to 128 bytes (never inside a UTF-8 character) and
// padded with blanks; blanks around a name are dropped first, and so is everything from
// its first NUL on.
void FillUserAndMachine(TrackerRecord& record, std::string_view userName, std::string_view machineName);

// A fixed-width name field as plain text, without the padding (blanks and NULs).
std::string TrackerFieldText(std::span<const char> field);

}  // namespace movara
