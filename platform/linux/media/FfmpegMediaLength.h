#pragma once
#include <QString>
#include <cstdint>

namespace movara::platform {

// The playing time of a media file in milliseconds, as its container declares it (or
// its longest stream); 0 when the file cannot be read. Larger values are capped.
int32_t ReadMediaLengthMs(const QString& file);

}  // namespace movara::platform
