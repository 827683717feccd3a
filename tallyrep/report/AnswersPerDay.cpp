/*
 * Groups the table's rows by day in a map keyed by day number, which yields ascending day order
 * with one count per counted answer.
 */
#include "tallyrep/report/AnswersPerDay.h"

#include <algorithm>
#include <map>

namespace movara::tallyrep {

std::vector<DayAnswers> AnswersPerDay(const ReportTable& table) {
    std::map<int32_t, DayAnswers> days;
    DayAnswers* current = nullptr;  // records of one day mostly follow each other
    for (const ReportRow& row : table.rows()) {
        const auto counted = std::find_if(kCountedAnswers.begin(), kCountedAnswers.end(),
                                          [&](const CountedAnswer& answer) { return answer.code == row.Action; });
        // Map nodes never move on insertion, so the cached pointer stays valid. A new day is
        // looked up or created with zero counts, and a day whose rows hold only uncounted codes
        // still gets an entry of zeros.
        if (current == nullptr || current->DayNumber != row.DayNumber) {
            current = &days[row.DayNumber];
            current->DayNumber = row.DayNumber;
        }
        if (counted != kCountedAnswers.end())
            ++current->counts[static_cast<std::size_t>(counted - kCountedAnswers.begin())];
    }
    std::vector<DayAnswers> result;
    result.reserve(days.size());
    for (const auto& [dayNumber, day] : days)
        result.push_back(day);
    return result;
}

}  // namespace movara::tallyrep
