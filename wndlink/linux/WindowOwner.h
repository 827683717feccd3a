#pragma once
#include "wndlink/linux/XConnection.h"

#include <sys/types.h>

namespace wndlink {

// The process that owns a window, from the id its owner published, when that owner
// runs on this machine; 0 when unknown.
pid_t WindowOwner(XConnection& connection, Window window);

}  // namespace wndlink
