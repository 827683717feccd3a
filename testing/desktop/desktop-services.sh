#!/usr/bin/env bash
# The inner part of desktop-session.sh: on a display with a window manager and a session
# bus, starts the tray host (and with --accessible switches on the accessibility bus),
# then runs the command.
set -euo pipefail

accessible=0
if [ "${1:-}" = "--accessible" ]; then
  accessible=1
  shift
fi

trayer --edge bottom --align right --widthtype request --height 24 --expand false >/dev/null 2>&1 &
tray=$!
trap 'kill "$tray" 2>/dev/null || true; wait "$tray" 2>/dev/null || true' EXIT

# The tray host maps its panel once it manages the notification area; programs started
# before that would find no tray.
for _ in $(seq 100); do
  xdotool search --classname trayer >/dev/null 2>&1 && break
  sleep 0.1
done
if ! xdotool search --classname trayer >/dev/null 2>&1; then
  echo "desktop-session: the tray host did not start" >&2
  exit 1
fi

if [ "$accessible" = 1 ]; then
  # Qt programs register with the accessibility bus only when asked; the bus itself
  # starts on demand through the session bus.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

"$@"
