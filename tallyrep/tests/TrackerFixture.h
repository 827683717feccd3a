#pragma once
// Tracker files made by the tests, record by record.
#include "common/TrackerRecord.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace movara::tallyrep::testing {

TrackerRecord Answer(int16_t dayNumber, int32_t timeNumber, int16_t action, std::string_view user = "ann",
                     std::string_view machine = "desk-7");

QByteArray TrackerBytes(std::initializer_list<TrackerRecord> records);

}  // namespace movara::tallyrep::testing
