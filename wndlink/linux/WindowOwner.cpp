/*
 * Gives the process id that a window's owner published, but only when the owner's machine matches
 * this host.
 */
#include "wndlink/linux/WindowOwner.h"

#include <X11/Xatom.h>
#include <limits.h>
#include <unistd.h>

#include <string>

namespace wndlink {

pid_t WindowOwner(XConnection& connection, Window window) {
    const auto pid = connection.cardinals(window, connection.atom("_NET_WM_PID"), 1);
    if (pid.empty())
        return 0;
    // A process id means nothing on another machine.
    const std::string machine = connection.bytes(window, XA_WM_CLIENT_MACHINE, HOST_NAME_MAX);
    char host[HOST_NAME_MAX + 1] = {};
    // An unset machine name is taken as local; a failed host name lookup counts as another
    // machine.
    if (!machine.empty() && (gethostname(host, sizeof host - 1) != 0 || machine != host))
        return 0;
    return static_cast<pid_t>(pid.front());
}

}  // namespace wndlink
