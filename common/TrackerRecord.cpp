#include "TrackerRecord.h"

#include <algorithm>

namespace movara {

namespace {

constexpr std::size_t kDayOffset = 0;
constexpr std::size_t kTimeOffset = 2;
constexpr std::size_t kActionOffset = 6;
constexpr std::size_t kUserOffset = 8;
constexpr std::size_t kMachineOffset = kUserOffset + TrackerRecord::kNameSize;
static_assert(kMachineOffset + TrackerRecord::kNameSize == TrackerRecord::kSize);

template <typename Int>
void putLittleEndian(TrackerRecordBytes& bytes, std::size_t offset, Int value) {
    auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    for (std::size_t i = 0; i < sizeof(Int); ++i) {
        bytes[offset + i] = static_cast<char>(bits & 0xFF);
        bits = static_cast<std::make_unsigned_t<Int>>(bits >> 8);
    }
}

template <typename Int>
Int getLittleEndian(std::span<const char, TrackerRecord::kSize> bytes, std::size_t offset) {
    std::make_unsigned_t<Int> bits = 0;
    for (std::size_t i = sizeof(Int); i-- > 0;)
        bits = static_cast<std::make_unsigned_t<Int>>((bits << 8) | static_cast<unsigned char>(bytes[offset + i]));
    return static_cast<Int>(bits);
}

bool isPadding(char c) {
    return c == ' ' || c == '\0';
}

void fillName(std::array<char, TrackerRecord::kNameSize>& field, std::string_view name) {
    name = name.substr(0, name.find('\0'));
    const auto first = name.find_first_not_of(' ');
    name = first == std::string_view::npos ? std::string_view() : name.substr(first);
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    field.fill(' ');
    std::copy_n(name.begin(), std::min(name.size(), field.size()), field.begin());
}

}  // namespace

TrackerRecordBytes EncodeTrackerRecord(const TrackerRecord& record) {
    TrackerRecordBytes bytes{};
    putLittleEndian(bytes, kDayOffset, record.DayNumber);
    putLittleEndian(bytes, kTimeOffset, record.TimeNumber);
    putLittleEndian(bytes, kActionOffset, record.Action);
    std::copy(record.UserName.begin(), record.UserName.end(), bytes.begin() + kUserOffset);
    std::copy(record.MachineName.begin(), record.MachineName.end(), bytes.begin() + kMachineOffset);
    return bytes;
}

TrackerRecord DecodeTrackerRecord(std::span<const char, TrackerRecord::kSize> bytes) {
    TrackerRecord record;
    record.DayNumber = getLittleEndian<int16_t>(bytes, kDayOffset);
    record.TimeNumber = getLittleEndian<int32_t>(bytes, kTimeOffset);
    record.Action = getLittleEndian<int16_t>(bytes, kActionOffset);
    std::copy_n(bytes.begin() + kUserOffset, TrackerRecord::kNameSize, record.UserName.begin());
    std::copy_n(bytes.begin() + kMachineOffset, TrackerRecord::kNameSize, record.MachineName.begin());
    return record;
}

void FillUserAndMachine(TrackerRecord& record, std::string_view userName, std::string_view machineName) {
    fillName(record.UserName, userName);
    fillName(record.MachineName, machineName);
}

std::string TrackerFieldText(std::span<const char> field) {
    const auto first = std::find_if_not(field.begin(), field.end(), isPadding);
    const auto last = std::find_if_not(field.rbegin(), std::make_reverse_iterator(first), isPadding).base();
    return std::string(first, last);
}

}  // namespace movara
