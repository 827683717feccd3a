/*
 * Converts tracker records to and from their 264-byte form on disk and prepares the two name
 * fields. Encoding and decoding use the same offsets, so a record comes back unchanged. fillName
 * shortens and pads names before they are stored, and TrackerFieldText strips the padding when
 * they are read.
 */
#include "common/TrackerRecord.h"

#include <QtEndian>
#include <algorithm>

#include "common/TextHelpers.h"

namespace movara {

namespace {

// Day takes 2 bytes at 0, time 4 bytes at 2 and action 2 bytes at 6, then the user and machine
// names take 128 bytes each at 8 and 136, ending at 264.
constexpr std::size_t kDayOffset = 0;
constexpr std::size_t kTimeOffset = 2;
constexpr std::size_t kActionOffset = 6;
constexpr std::size_t kUserOffset = 8;
constexpr std::size_t kMachineOffset = kUserOffset + TrackerRecord::kNameSize;
// The build fails if the fields stop adding up to the record size.
static_assert(kMachineOffset + TrackerRecord::kNameSize == TrackerRecord::kSize);

void fillName(std::array<char, TrackerRecord::kNameSize>& field, std::string_view name) {
    // Names from the system are UTF-8 here; a cut one still reads as text.
    name = CutOnCharacterBoundary(TrimmedBlanks(name.substr(0, name.find('\0'))), field.size());
    // Filling with blanks first overwrites every byte of an earlier, longer name.
    field.fill(' ');
    std::copy(name.begin(), name.end(), field.begin());
}

}  // namespace

TrackerRecordBytes EncodeTrackerRecord(const TrackerRecord& record) {
    TrackerRecordBytes bytes{};
    // The byte order of each field is fixed and does not depend on the host.
    qToLittleEndian(record.DayNumber, bytes.data() + kDayOffset);
    qToLittleEndian(record.TimeNumber, bytes.data() + kTimeOffset);
    qToLittleEndian(record.Action, bytes.data() + kActionOffset);
    std::copy(record.UserName.begin(), record.UserName.end(), bytes.begin() + kUserOffset);
    std::copy(record.MachineName.begin(), record.MachineName.end(), bytes.begin() + kMachineOffset);
    return bytes;
}

TrackerRecord DecodeTrackerRecord(std::span<const char, TrackerRecord::kSize> bytes) {
    TrackerRecord record;
    // The template argument sets the width read, matching the type each field was written with.
    record.DayNumber = qFromLittleEndian<int16_t>(bytes.data() + kDayOffset);
    record.TimeNumber = qFromLittleEndian<int32_t>(bytes.data() + kTimeOffset);
    record.Action = qFromLittleEndian<int16_t>(bytes.data() + kActionOffset);
    std::copy_n(bytes.begin() + kUserOffset, TrackerRecord::kNameSize, record.UserName.begin());
    std::copy_n(bytes.begin() + kMachineOffset, TrackerRecord::kNameSize, record.MachineName.begin());
    return record;
}

void FillUserAndMachine(TrackerRecord& record, std::string_view userName, std::string_view machineName) {
    fillName(record.UserName, userName);
    fillName(record.MachineName, machineName);
}

std::string TrackerFieldText(std::span<const char> field) {
    // The padding is trimmed at both ends; the bytes in between are returned unchanged.
    return std::string(TrimmedBlanks(std::string_view(field.data(), field.size())));
}

}  // namespace movara
