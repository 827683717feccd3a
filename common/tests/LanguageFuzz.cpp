// Language files come from translators and from whatever lies in the program folder.
// The input is taken both as a deciphered body (to reach the parser directly) and as
// a whole enciphered file.
#include "common/LanguageFileCodec.h"
#include "common/STR_LANG.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    size_t lineBytes = 0;
    for (const std::string_view line : movara::SplitLanguageLines(bytes))
        lineBytes += line.size();
    if (lineBytes > size)
        std::abort();

    // Each window's control appears once, whatever the lines repeat.
    movara::LangTable table;
    table.parse(bytes);
    QSet<std::pair<QString, QString>> targets;
    for (const movara::LangEntry& entry : table.entries()) {
        if (entry.ControlKey.isEmpty())
            continue;
        if (targets.contains({entry.FormName, entry.ControlKey}))
            std::abort();
        targets.insert({entry.FormName, entry.ControlKey});
    }

    const movara::LanguageFileBody file =
        movara::DecipherLanguageFile(QByteArray(bytes.data(), static_cast<qsizetype>(size)));
    if (file.status == movara::LanguageFileStatus::Read) {
        movara::LangTable fromFile;
        fromFile.parse(std::string_view(file.body.constData(), static_cast<size_t>(file.body.size())));
    }
    return 0;
}
