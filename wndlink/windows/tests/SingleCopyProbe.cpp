// A stand-in for the reminder under Windows: the single-copy step as the reminder takes
// it (the library's two functions declared by name, loaded from the program's folder
// first), then a window titled "Movara" until it is closed. A second copy brings the
// first one forward and ends with kAnotherCopyRuns.
//   single_copy_probe [--title TEXT] [--hidden | --minimised | --topmost] [--hang]
// --title names the window otherwise; --hang stops handling messages once the window
// is shown, as a copy that no longer responds.
#include "wndlink/windows/tests/Caller.h"
#include "wndlink/wndlink.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

constexpr int kAnotherCopyRuns = 3;

bool ShowRunningCopy() {
    const HMODULE library = LoadLibraryA("wndlink.dll");
    if (!library)
        return false;
    const auto find = wndlink::testing::LibraryFunction<FindRunningAppFunction>(library, "fnFindRunningApp");
    const auto show = wndlink::testing::LibraryFunction<ShowWindowFunction>(library, "fnShowWindow");
    if (!find || !show)
        return false;
    const int32_t running = find(wndlink::testing::ProgramFolder().c_str());
    if (running <= 0)
        return false;
    show(running);
    return true;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    std::string title = "Movara";
    int show = SW_SHOWNORMAL;
    bool topmost = false;
    bool hang = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--title") == 0 && i + 1 < argc)
            title = argv[++i];
        else if (std::strcmp(argv[i], "--hidden") == 0)
            show = SW_HIDE;
        else if (std::strcmp(argv[i], "--minimised") == 0)
            show = SW_SHOWMINNOACTIVE;
        else if (std::strcmp(argv[i], "--topmost") == 0)
            topmost = true;
        else if (std::strcmp(argv[i], "--hang") == 0)
            hang = true;
    }
    if (ShowRunningCopy())
        return kAnotherCopyRuns;

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "SingleCopyProbe";
    RegisterClassA(&windowClass);
    const HWND window =
        CreateWindowExA(topmost ? WS_EX_TOPMOST : 0, windowClass.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 100,
                        100, 300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    if (hang)
        Sleep(INFINITE);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
