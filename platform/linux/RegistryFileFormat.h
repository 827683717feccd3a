#pragma once
// The registry export text format that registry.reg is kept in:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Quenlo\Movara]
//   "Interval"=dword:0000001e
//   "LogFile"="/home/ann/tracker.stt"
//   "StretchInfo0"=hex:41,42,\
//     43
//
// Strings end at their first NUL, as registry strings do; a line break inside one is
// stored as a blank, since the format has no way to write it.
#include "platform/RegistryStore.h"

#include <QByteArray>
#include <optional>

namespace movara::platform {

// The keys of the text, or nothing when the text is not a registry export of the
// current user's keys in this format.
std::optional<RegistryKeys> ParseRegistryText(const QByteArray& text);

// The keys as UTF-8 text in the format above.
QByteArray WriteRegistryText(const RegistryKeys& keys);

}  // namespace movara::platform
