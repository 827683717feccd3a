#pragma once
// The text of each answer code, as the list and the export show it.
#include <QString>
#include <array>
#include <cstdint>
#include <string>

namespace movara {
class LangTable;
}

namespace movara::tallyrep {

class ActionTexts {
public:
    ActionTexts() = default;
    // Codes 0, 1, 3, 4, 6 and 7 from the language file; the others have no text.
    explicit ActionTexts(const LangTable& table);

    // The text of a code from 0 to 7; for any other code (negative ones too) the text of 0.
    const QString& GetAction(int16_t nAction) const;
    // The same as UTF-8 bytes, ready for the export.
    const std::string& utf8Of(int16_t nAction) const;

private:
    static std::size_t slotOf(int16_t nAction);

    std::array<QString, 8> texts_;
    std::array<std::string, 8> utf8_;
};

}  // namespace movara::tallyrep
