#pragma once
#include <array>
#include <cstdint>

namespace movara::tallyrep {

// How often each answer code 0 to 10 was listed; exact for any file size.
class ActionCounts {
public:
    static constexpr int kCodes = 11;

    void add(int16_t code) {
        if (code >= 0 && code < kCodes)
            ++counts_[static_cast<std::size_t>(code)];
    }
    int64_t of(int code) const {
        return code >= 0 && code < kCodes ? counts_[static_cast<std::size_t>(code)] : 0;
    }

private:
    std::array<int64_t, kCodes> counts_{};
};

// The five answers that have a count of their own, in the order the window shows them.
struct CountedAnswer {
    int16_t code;
    const char* labelName;  // the count's caption on the main window
    const char* caption;    // its built-in text
    const char* textKey;    // the language file's message text of the answer
};
inline constexpr std::array<CountedAnswer, 5> kCountedAnswers{{
    {1, "lblStretchNow", "Vuzuzev Now", "StretchNow"},
    {3, "lblStretchInOne", "Vuzuzev In One", "StretchInOne"},
    {4, "lblStretchInFive", "Vuzuzev In Five", "StretchInFive"},
    {6, "lblCancelThisStretch", "Cancel this Vuzuzev", "CancelStretch"},
    {7, "lblTimedOut", "Timed Out", "TimedOut"},
}};

}  // namespace movara::tallyrep
