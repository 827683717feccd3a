#pragma once
// The tip of the notification-area icon: how long it is to the next break.
#include <QString>

namespace movara {
class LangTable;
}

namespace movara::shell {

// While the countdown runs: "1 minute…", "30 minutes…" (also below 1), "1:35 …" past the hour.
QString TrayTipForMinutes(int minutes, const LangTable& lang);

// While a due break waits for the user to be free.
QString TrayTipWaiting(const LangTable& lang);

// While a session is on screen, and when the icon is first added.
QString TrayTipIdle(const LangTable& lang);

}  // namespace movara::shell
