#pragma once
// Appending fixed-size records to a file that several processes (other users on a shared
// path, a second copy) may append to at the same time.
#include <QString>
#include <span>

namespace movara::platform {

enum class AppendResult { Appended, NotOpened, NotWritten };

// Appends the record whole under an exclusive lock on the file, at the file's real end,
// creating the file when it is missing. The file is treated as a sequence of records of
// the record's size: when its length is not a multiple of that size (a write cut short
// elsewhere), the last, incomplete record is first completed with zero bytes so that the
// new record and every later one start at a record boundary. A write that fails half-way
// is taken back, so the file never ends in a half record of ours.
AppendResult AppendWholeRecord(const QString& path, std::span<const char> record);

}  // namespace movara::platform
