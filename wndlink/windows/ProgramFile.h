#pragma once
#include <string>

namespace wndlink {

// Whether a running program still holds its program file: only while opening the file
// exclusively fails for sharing. A file that opens, or that cannot be opened for any
// other reason (it does not exist), is not worth waiting for.
bool ProgramFileBusy(const std::string& programPath);

}  // namespace wndlink
