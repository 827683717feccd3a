#pragma once
// What a caller of the library needs: its own folder, and the functions by name.
#include <windows.h>

#include <string>

namespace wndlink::testing {

// The folder of the running program, without a trailing backslash.
inline std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path, length);
    return file.substr(0, file.find_last_of('\\'));
}

// A function of a loaded library by its name; nullptr when it has none of that name.
template <typename Function>
Function LibraryFunction(HMODULE library, const char* name) {
    // Through the one function type that converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace wndlink::testing
