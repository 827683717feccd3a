#pragma once
// How often each counted answer was given on each listed day, for the chart.
#include "tallyrep/report/ActionCounts.h"
#include "tallyrep/report/ReportTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace movara::tallyrep {

struct DayAnswers {
    int32_t DayNumber = 0;
    std::array<int64_t, kCountedAnswers.size()> counts{};  // in the order of kCountedAnswers
};

// One entry per day that has a listed record, in day order.
std::vector<DayAnswers> AnswersPerDay(const ReportTable& table);

}  // namespace movara::tallyrep
