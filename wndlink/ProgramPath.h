#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace wndlink {

// The program file of the copy that runs from a folder: folder, separator, file name;
// refused (nothing) when it does not fit a path of 260 bytes with its terminator.
std::optional<std::string> ProgramPath(const char* folder, char separator, std::string_view fileName);

}  // namespace wndlink
