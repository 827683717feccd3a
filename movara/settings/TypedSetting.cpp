/*
 * Turns text typed into the options dialog into a 16-bit setting: the text is trimmed, read as a
 * decimal int, and then kept only from lowest up to kLargestSetting.
 */
#include "movara/settings/TypedSetting.h"

namespace movara {

std::optional<int> ReadTypedNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number;
}

std::optional<int16_t> TypedSetting(const QString& text, int lowest) {
    const std::optional<int> number = ReadTypedNumber(text);
    // With lowest 1, " 45 " gives 45, while "0", "40000" and "4.5" give nothing.
    if (!number || *number < lowest || *number > kLargestSetting)
        return std::nullopt;
    return static_cast<int16_t>(*number);
}

}  // namespace movara
