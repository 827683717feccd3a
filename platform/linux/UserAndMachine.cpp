/*
 * Names the logged-on user, looked up by effective uid, and the machine.
 */
#include "platform/UserAndMachine.h"

#include <pwd.h>
#include <unistd.h>
#include <QSysInfo>
#include <vector>

namespace movara::platform {

QString LogonUserName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may answer -1 for no fixed limit; 16384 bytes are then used for the entry's strings.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

QString ComputerName() {
    return QSysInfo::machineHostName();
}

}  // namespace movara::platform
