// wndlink.dll loaded by name as the reminder loads it, against windows of this program
// and of separate copies of single_copy_probe (run under Wine by the test command).
#include <gtest/gtest.h>

#include "wndlink/windows/tests/Caller.h"
#include "wndlink/wndlink.h"

#include <windows.h>

#include <functional>
#include <string>

namespace {

using wndlink::testing::ProgramFolder;

// Must match the probe's own kAnotherCopyRuns, which a second copy returns.
constexpr int kAnotherCopyRuns = 3;
// Bound for every WaitUntil and for the end of a copy in its destructor.
constexpr DWORD kWaitMilliseconds = 10000;

struct Library {
    // Loaded by plain name, so the system's search order picks the file; the first test checks it
    // is the one in the program folder.
    HMODULE module = LoadLibraryA("wndlink.dll");
    FindRunningAppFunction findRunningApp =
        wndlink::testing::LibraryFunction<FindRunningAppFunction>(module, "fnFindRunningApp");
    ShowWindowFunction showWindow = wndlink::testing::LibraryFunction<ShowWindowFunction>(module, "fnShowWindow");
    WndlinkFunction closeRunningCopy = wndlink::testing::LibraryFunction<WndlinkFunction>(module, "fnwndlink");
};

const Library& Dll() {
    // Loaded on first use and kept for the whole run; it is never freed.
    static const Library library;
    return library;
}

// The 32-bit form the exports take and give, cut the same way the library cuts its handles.
int32_t Handle(HWND window) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(window));
}

// Polls, handling this thread's messages meanwhile: other programs' calls on our windows
// wait for them.
bool WaitUntil(const std::function<bool()>& condition) {
    // The condition is tried before any wait; each turn dispatches pending messages and sleeps 20
    // ms, so it is checked about every 20 ms until 10 s pass.
    const ULONGLONG deadline = GetTickCount64() + kWaitMilliseconds;
    while (!condition()) {
        if (GetTickCount64() > deadline)
            return false;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(20);
    }
    return true;
}

// Walks the z-order from the top and returns the first visible window, whichever program owns it.
HWND TopVisibleWindow() {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
        if (IsWindowVisible(window))
            return window;
    return nullptr;
}

bool IsTopmost(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void PutOnTop(HWND window) {
    // SWP_NOACTIVATE moves it up the z-order without taking the foreground.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A top-level window of this program, destroyed with the object.
class OwnWindow {
public:
    explicit OwnWindow(const std::string& title, bool visible = true)
        : window_(CreateWindowExA(0, "STATIC", title.c_str(), WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 0, 0,
                                  200, 100, nullptr, nullptr, nullptr, nullptr)) {}
    ~OwnWindow() {
        DestroyWindow(window_);
    }
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;

    HWND handle() const {
        return window_;
    }

private:
    HWND window_;
};

// A copy of single_copy_probe (or of the program given), ended with the object.
class Copy {
public:
    explicit Copy(const std::string& arguments,
                  const std::string& program = ProgramFolder() + "\\single_copy_probe.exe") {
        // The quoted program path leads the command line as its first argument; CreateProcessA may
        // write into the buffer, hence data() on a non-const string.
        std::string commandLine = "\"" + program + "\" " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &process_);
    }
    ~Copy() {
        // A copy that failed to start has no handles to close.
        if (!started_)
            return;
        if (running())
            TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kWaitMilliseconds);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // Its window, once it has one and has shown it; nullptr when none came.
    HWND window() {
        HWND found = nullptr;
        // Repeats the enumeration until OwnedWindow stores a window or the copy has ended.
        WaitUntil([&] {
            EnumWindows(OwnedWindow, reinterpret_cast<LPARAM>(this));
            found = window_;
            return found != nullptr || !running();
        });
        // Waits up to 2 s for the copy to be idle for input, whether or not a window came.
        WaitForInputIdle(process_.hProcess, 2000);
        return found;
    }
    bool running() const {
        return started_ && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
    }
    // Its exit code once it has ended; STILL_ACTIVE while it runs.
    DWORD exitCode() {
        WaitUntil([&] { return !running(); });
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    static BOOL CALLBACK OwnedWindow(HWND window, LPARAM copyAddress) {
        auto* copy = reinterpret_cast<Copy*>(copyAddress);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char className[64] = {};
        GetClassNameA(window, className, sizeof className);
        // Only a window of this copy's process with the probe's class name counts; returning FALSE
        // stops EnumWindows at the first.
        if (owner != copy->process_.dwProcessId || std::string(className) != "SingleCopyProbe")
            return TRUE;
        copy->window_ = window;
        return FALSE;
    }

    PROCESS_INFORMATION process_{};
    bool started_ = false;
    HWND window_ = nullptr;
};

TEST(WndlinkDll, LoadsByNameFromTheProgramFolderWithPlainExportNames) {
    ASSERT_NE(Dll().module, nullptr);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(Dll().module, path, MAX_PATH);
    EXPECT_EQ(std::string(path), ProgramFolder() + "\\wndlink.dll");
    EXPECT_NE(Dll().findRunningApp, nullptr);
    EXPECT_NE(Dll().showWindow, nullptr);
    EXPECT_NE(Dll().closeRunningCopy, nullptr);
    // The exports must carry undecorated names: none of the stdcall-decorated forms may resolve.
    for (const char* decorated : {"fnFindRunningApp@4", "_fnFindRunningApp@4", "_fnShowWindow@4", "fnwndlink@4"})
        EXPECT_EQ(GetProcAddress(Dll().module, decorated), nullptr) << decorated;
}

class WndlinkExports : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test of the fixture stops at once if the library or any export failed to load.
        ASSERT_TRUE(Dll().findRunningApp && Dll().showWindow && Dll().closeRunningCopy);
    }
};

TEST_F(WndlinkExports, FindsOnlyTheExactTitle) {
    struct Case {
        std::string title;
        bool found;
    };
    // Only the exact, case-sensitive title is found; extra spaces, extra text, a shorter title,
    // one 300 bytes too long and an empty one are not.
    const Case cases[] = {
        {"Movara", true},   {"movara", false},   {"MOVARA", false}, {"Movara ", false},
        {" Movara", false}, {"Movara x", false}, {"Movar", false},  {"Movara" + std::string(300, 'x'), false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.title.substr(0, 20) + "\"");
        // Each window lives for one case only, so no earlier window can be found instead.
        OwnWindow window(c.title);
        EXPECT_EQ(Dll().findRunningApp("C:\\Movara"), c.found ? Handle(window.handle()) : 0);
    }
}

TEST_F(WndlinkExports, FindsTheUpperOfTwoWindowsHiddenOrNotWhateverTheFolder) {
    OwnWindow hidden("Movara", false);
    OwnWindow shown("Movara");
    OwnWindow other("Movara x");
    // The hidden window goes above the shown one and the near-match above both; the search must
    // skip the near-match and take the hidden window first.
    PutOnTop(hidden.handle());
    PutOnTop(other.handle());
    const std::string longFolder(5000, 'a');
    // The folder is ignored: null, empty, missing and 5000-byte folders all give the same window.
    for (const char* folder : {static_cast<const char*>(nullptr), "", "C:\\no\\such\\folder", longFolder.c_str()})
        EXPECT_EQ(Dll().findRunningApp(folder), Handle(hidden.handle()));
    PutOnTop(shown.handle());
    EXPECT_EQ(Dll().findRunningApp(""), Handle(shown.handle()));
}

TEST_F(WndlinkExports, SecondCopyFindsTheFirstAndBringsItForward) {
    // A copy titled with a near-match is put on top so that a look-alike above must not hide the
    // real window.
    Copy prefix("--title \"Movara x\"");
    ASSERT_NE(prefix.window(), nullptr);
    Copy first("--hidden");
    const HWND firstWindow = first.window();
    ASSERT_NE(firstWindow, nullptr);
    PutOnTop(prefix.window());
    EXPECT_EQ(Dll().findRunningApp(""), Handle(firstWindow));

    Copy second("");
    // The second copy must give up with kAnotherCopyRuns, and the hidden first copy must end
    // visible and on top, with both other copies still running.
    EXPECT_EQ(second.exitCode(), static_cast<DWORD>(kAnotherCopyRuns));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(firstWindow) && TopVisibleWindow() == firstWindow; }));
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(prefix.running());
}

enum class Start { Behind, Minimised, Hidden, AlwaysOnTop };

class WndlinkShowWindow : public WndlinkExports, public ::testing::WithParamInterface<Start> {};

TEST_P(WndlinkShowWindow, EndsShownOnTopInTheForegroundAndNotAlwaysOnTop) {
    // Indexed by the Start value, so this order must follow the enum's.
    const char* arguments[] = {"", "--minimised", "--hidden", "--topmost"};
    Copy copy(arguments[static_cast<int>(GetParam())]);
    const HWND window = copy.window();
    ASSERT_NE(window, nullptr);
    OwnWindow other("Other");
    // Another window takes the foreground first, so a pass shows that showWindow took it back.
    SetForegroundWindow(other.handle());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other.handle(); }));

    EXPECT_NE(Dll().showWindow(Handle(window)), 0);

    // Under Wine the X window manager has the last word on the focus of a window that
    // comes back onto the screen, and it may leave the focus where it was.
    const bool foregroundExpected = GetParam() == Start::Behind || GetParam() == Start::AlwaysOnTop;
    // The result is not checked here; the expectations below report whichever part failed.
    WaitUntil([&] {
        return IsWindowVisible(window) && !IsIconic(window) && !IsTopmost(window) && TopVisibleWindow() == window &&
               (!foregroundExpected || GetForegroundWindow() == window);
    });
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsTopmost(window));
    EXPECT_EQ(TopVisibleWindow(), window);
    if (foregroundExpected) {
        EXPECT_EQ(GetForegroundWindow(), window);
    }
}

INSTANTIATE_TEST_SUITE_P(Start, WndlinkShowWindow,
                         ::testing::Values(Start::Behind, Start::Minimised, Start::Hidden, Start::AlwaysOnTop));

TEST_F(WndlinkExports, ShowWindowOnAnythingButAWindowGivesZero) {
    // The temporary OwnWindow is destroyed at the end of this statement, leaving the handle of a
    // window that no longer exists.
    HWND gone = OwnWindow("Movara").handle();
    for (int32_t handle : {0, -1, 1, 0x1fffffff, Handle(gone)})
        EXPECT_EQ(Dll().showWindow(handle), 0) << handle;
}

TEST_F(WndlinkExports, CloseRequestClosesTheCopyAndWaitsUntilItsProgramFileIsFree) {
    // The copy runs as movara.exe from a folder of its own, beside the library.
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The process id keeps the folder apart from other runs.
    const std::string folder = std::string(temp) + "wndlink-test-" + std::to_string(GetCurrentProcessId());
    const std::string program = folder + "\\movara.exe";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\single_copy_probe.exe").c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\wndlink.dll").c_str(), (folder + "\\wndlink.dll").c_str(), FALSE));
    {
        Copy copy("", program);
        const HWND window = copy.window();
        ASSERT_NE(window, nullptr);

        // A folder too long for the program path is refused before anything is sent.
        EXPECT_EQ(Dll().closeRunningCopy(std::string(300, 'f').c_str()), 0);
        EXPECT_EQ(Dll().closeRunningCopy(nullptr), 0);
        EXPECT_TRUE(IsWindow(window));
        EXPECT_TRUE(copy.running());

        // Closes the copy found by its title and returns only once its window is gone and the
        // program file in this folder can be opened exclusively, as the checks below confirm.
        EXPECT_EQ(Dll().closeRunningCopy(folder.c_str()), 0);
        EXPECT_FALSE(IsWindow(window));
        // Opening with no sharing succeeds only once no process holds the file.
        const HANDLE file = CreateFileA(program.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
        // A probe closed by request ends with exit code 0.
        EXPECT_EQ(copy.exitCode(), 0u);
    }
    // No window left: nothing to close and nothing to wait for.
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(Dll().closeRunningCopy(folder.c_str()), 0);
    // With no window found the call returns before any close request or wait, well under a second.
    EXPECT_LT(GetTickCount64() - start, 1000u);

    DeleteFileA(program.c_str());
    DeleteFileA((folder + "\\wndlink.dll").c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(WndlinkExports, CloseRequestToACopyThatNoLongerRespondsEndsInBoundedTime) {
    // The copy started with --hang stops answering, so the close request runs into its time limit.
    Copy copy("--hang");
    const HWND window = copy.window();
    ASSERT_NE(window, nullptr);

    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(Dll().closeRunningCopy(ProgramFolder().c_str()), 0);
    const ULONGLONG elapsed = GetTickCount64() - start;

    // At most the 5 s the request may take, then the 10 s wait, and a margin.
    EXPECT_LT(elapsed, 18000u);
    // The hung copy never handles the close, so its window still exists when the call returns.
    EXPECT_TRUE(IsWindow(window));
}

}  // namespace
