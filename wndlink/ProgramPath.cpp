#include "wndlink/ProgramPath.h"

#include <cstring>

namespace wndlink {

namespace {
constexpr std::size_t kPathBytes = 260;
}  // namespace

std::optional<std::string> ProgramPath(const char* folder, char separator, std::string_view fileName) {
    if (!folder)
        return std::nullopt;
    // Reading stops past the limit, so an unterminated or huge folder costs nothing.
    const std::size_t folderLength = strnlen(folder, kPathBytes);
    std::string path(folder, folderLength);
    path += separator;
    path += fileName;
    if (path.size() + 1 > kPathBytes)
        return std::nullopt;
    return path;
}

}  // namespace wndlink
