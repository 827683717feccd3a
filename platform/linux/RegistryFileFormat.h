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
//   "Path"=hex(2):25,00,00,00
//
// Strings end at their first NUL, as registry strings do; a line break inside one is
// stored as a blank, since the format has no way to write it. Values of the registry's
// other types ("hex(2):", "hex(7):", "hex(b):", …) are kept as bytes with their type.
#include <QByteArray>
#include <vector>

#include "platform/RegistryStore.h"

namespace movara::platform {

struct RegistryText {
    RegistryKeys keys;
    std::vector<UnreadableLine> unreadable;  // file left empty
};

// Every key of the current user and every value that reads. A line that does not read is
// left out and listed; so is the line of a key that does not read or lies under another
// root, whose values are left out with it. The header line may be missing. The text may
// be UTF-8 or, as the registry editor exports it, UTF-16 with a byte-order mark.
RegistryText ParseRegistryText(const QByteArray& text);

// The keys as UTF-8 text in the format above.
QByteArray WriteRegistryText(const RegistryKeys& keys);

}  // namespace movara::platform
