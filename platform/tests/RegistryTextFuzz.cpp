// Any bytes as registry.reg: read into keys that write back as text reading the same
// again, with every line readable.
#include <cstdint>
#include <cstdlib>

#include "platform/linux/RegistryFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const movara::platform::RegistryText parsed = movara::platform::ParseRegistryText(text);
    const movara::platform::RegistryText again =
        movara::platform::ParseRegistryText(movara::platform::WriteRegistryText(parsed.keys));
    if (again.keys != parsed.keys || !again.unreadable.empty())
        std::abort();
    return 0;
}
