#pragma once
#include <cstdint>

namespace movara::tallyrep {

// The days the report covers. From = 0 means every day; otherwise both bounds are
// included. A record whose day number is below 1 is never listed.
struct ReportRange {
    int32_t From = 0;
    int32_t To = 0;

    bool keeps(int32_t dayNumber) const {
        if (dayNumber < 1)
            return false;
        return From == 0 || (dayNumber >= From && dayNumber <= To);
    }
};

}  // namespace movara::tallyrep
