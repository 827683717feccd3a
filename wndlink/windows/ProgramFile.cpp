/*
 * Tests whether the program file is held by opening it for read and write with no sharing; only a
 * sharing violation counts as busy.
 */
#include "wndlink/windows/ProgramFile.h"

#include <windows.h>

namespace wndlink {

bool ProgramFileBusy(const std::string& programPath) {
    const HANDLE file = CreateFileA(programPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace wndlink
