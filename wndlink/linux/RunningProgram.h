#pragma once
#include <sys/types.h>
#include <string>

namespace wndlink {

// The program file counts as busy while it exists and the owner process still runs
// (a process that has ended but not yet been reaped has ended).
bool ProgramBusy(const std::string& programPath, pid_t owner);

}  // namespace wndlink
