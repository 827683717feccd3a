// Exercise files come from content authors and from whatever lies in the program folder.
// The input is taken both as a file head and as a deciphered description field.
#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchDescription.h"
#include "movara/playback/StretchFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace movara::playback;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkEntry(const StretchEntry& entry) {
    check(entry.PlaySeconds >= 0 && entry.PlaySeconds <= kMaxPlaySeconds);
    check(entry.PausePoint1 >= 0 && entry.PausePoint2 >= 0);
    check(entry.PauseSeconds <= kMaxPauseSeconds && entry.DefaultPauseSeconds <= kMaxPauseSeconds);
    check(entry.DisplayName.size() <= kNameFieldSize && entry.Description.size() <= kDescriptionFieldSize);
    check(!entry.DisplayName.endsWith(QLatin1Char(' ')) && !entry.DisplayName.contains(QChar(u'\0')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::optional<StretchHead> head = DecodeStretchHead(bytes)) {
        const int stored = size > 0 ? data[0] * 3 : 0;
        checkEntry(MakeStretchEntry(*head, QStringLiteral("STRTCH07.dat"), 7, [stored](int) { return stored; }));
    }

    // Whatever a field holds, writing its settings back and reading them again gives the same.
    const StretchDescription parsed = SplitDescription(bytes);
    check(parsed.text.size() <= size);
    if (const std::optional<std::string> field =
            ComposeDescription(parsed.text, parsed.settings, kDescriptionFieldSize)) {
        const StretchDescription again = SplitDescription(*field);
        check(again.text == parsed.text);
        check(again.settings.pausePoint1 == parsed.settings.pausePoint1 &&
              again.settings.pausePoint2 == parsed.settings.pausePoint2);
        check(again.settings.pauseSeconds == parsed.settings.pauseSeconds &&
              again.settings.standing == parsed.settings.standing);
    }
    return 0;
}
