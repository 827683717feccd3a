#include "platform/linux/SystemClock.h"

namespace movara::platform {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

}  // namespace movara::platform
