/*
 * Maps answer codes to the language file's texts and keeps each one also as UTF-8, so the export
 * writes bytes without converting every record; codes 2 and 5 stay empty.
 */
#include "tallyrep/report/ActionTexts.h"

#include "common/STR_LANG.h"

namespace movara::tallyrep {

ActionTexts::ActionTexts(const LangTable& table) {
    const std::array<std::pair<int, const char*>, 6> keys{{
        {0, "NA"},
        {1, "StretchNow"},
        {3, "StretchInOne"},
        {4, "StretchInFive"},
        {6, "CancelStretch"},
        {7, "TimedOut"},
    }};
    for (const auto& [code, key] : keys) {
        texts_[code] = GetLangText(table, QString::fromLatin1(key));
        utf8_[code] = texts_[code].toStdString();
    }
}

// The unsigned cast turns a negative code into a large one, so -1 becomes 65535 and falls to slot
// 0 along with every code above 7.
std::size_t ActionTexts::slotOf(int16_t nAction) {
    const auto code = static_cast<uint16_t>(nAction);
    return code < 8 ? code : 0;
}

const QString& ActionTexts::GetAction(int16_t nAction) const {
    return texts_[slotOf(nAction)];
}

const std::string& ActionTexts::utf8Of(int16_t nAction) const {
    return utf8_[slotOf(nAction)];
}

}  // namespace movara::tallyrep
