#pragma once
#include <sys/types.h>
#include <optional>
#include <string>

namespace wndlink {

// The program file of the copy that runs from a folder: folder + "/movara", refused
// (nothing) when it does not fit a path of 260 bytes with its terminator.
std::optional<std::string> ProgramPath(const char* folder);

// The program file counts as busy while it exists and the owner process still runs
// (a process that has ended but not yet been reaped has ended).
bool ProgramBusy(const std::string& programPath, pid_t owner);

}  // namespace wndlink
