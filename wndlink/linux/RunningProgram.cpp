/*
 * A program file is in use only while it exists and its owner process is alive, as read from
 * /proc.
 */
#include "wndlink/linux/RunningProgram.h"

#include <unistd.h>

#include <fstream>

namespace wndlink {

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
    const char state = line[nameEnd + 2];
    // Z is an unreaped process and X a dead one; an unreadable stat file has already returned
    // false.
    return state != 'Z' && state != 'X';
}

}  // namespace wndlink
