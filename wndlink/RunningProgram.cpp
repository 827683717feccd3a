/*
 * Builds the path of the program file inside a folder, and tells whether that file is still in use
 * by a given process, judged from the process's state line under /proc.
 */
#include "wndlink/RunningProgram.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

namespace wndlink {

namespace {
constexpr std::size_t kPathBytes = 260;
}  // namespace

std::optional<std::string> ProgramPath(const char* folder) {
    if (!folder)
        return std::nullopt;
    const std::size_t folderLength = strnlen(folder, kPathBytes);
    std::string path = std::string(folder, folderLength) + "/movara";
    // A 252-byte folder gives 259 bytes, plus the terminator exactly 260, and is kept; a 253-byte
    // folder is refused.
    if (path.size() + 1 > kPathBytes)
        return std::nullopt;
    return path;
}

bool ProgramBusy(const std::string& programPath, pid_t owner) {
    if (access(programPath.c_str(), F_OK) != 0 || owner <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(owner) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // "pid (name) state ...": the name may hold blanks and parentheses.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= line.size())
        return false;
    // Two places after the last ')' skip the blank that follows it.
    const char state = line[nameEnd + 2];
    return state != 'Z' && state != 'X';
}

}  // namespace wndlink
