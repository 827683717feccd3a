/*
 * Builds tracker test data: Answer fills one TrackerRecord, with default user and machine names
 * from the header. TrackerBytes encodes each record with EncodeTrackerRecord and joins the results
 * in the given order, forming the whole file contents.
 */
#include "tallyrep/tests/TrackerFixture.h"

namespace movara::tallyrep::testing {

TrackerRecord Answer(int16_t dayNumber, int32_t timeNumber, int16_t action, std::string_view user,
                     std::string_view machine) {
    TrackerRecord record;
    record.DayNumber = dayNumber;
    record.TimeNumber = timeNumber;
    record.Action = action;
    // User and machine go in through FillUserAndMachine rather than being assigned directly.
    FillUserAndMachine(record, user, machine);
    return record;
}

QByteArray TrackerBytes(std::initializer_list<TrackerRecord> records) {
    QByteArray bytes;
    for (const TrackerRecord& record : records) {
        const TrackerRecordBytes encoded = EncodeTrackerRecord(record);
        // Encoded records are appended back to back with no header or separator, so cutting the
        // bytes anywhere yields whole records plus a tail.
        bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
    }
    return bytes;
}

}  // namespace movara::tallyrep::testing
