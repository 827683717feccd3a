#pragma once
#include <functional>
#include <memory>

namespace movara::platform {

// The requests to end that reach a program from outside its windows (on Linux SIGTERM,
// SIGINT and SIGHUP: the system or the desktop session ends it, Ctrl+C, its terminal
// closes). While a watch lives they no longer end the program on the spot: its closeDown
// runs instead, from the event loop of the user-interface thread, once for every request
// that arrives, so that the program can close in order, as when the system shuts down.
// A request the program was started to ignore (nohup) stays ignored.
class ShutdownSignalWatch {
public:
    virtual ~ShutdownSignalWatch() = default;
};

// Needs a QCoreApplication; one watch at a time. closeDown must not end the watch.
std::unique_ptr<ShutdownSignalWatch> CloseDownOnSignals(std::function<void()> closeDown);

}  // namespace movara::platform
