// Any bytes as registry.reg: either refused, or read into keys that write back as text
// reading the same again.
#include "platform/linux/RegistryFileFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<movara::platform::RegistryKeys> keys = movara::platform::ParseRegistryText(text);
    if (keys && movara::platform::ParseRegistryText(movara::platform::WriteRegistryText(*keys)) != keys)
        std::abort();
    return 0;
}
