#pragma once
#include <QString>

namespace movara::platform {

// The logged-on user's name, as the tracker file records it.
QString LogonUserName();
// This computer's name.
QString ComputerName();

}  // namespace movara::platform
