#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a user's log-on session would have it: a
# fresh Xvfb with openbox (run-on-xvfb.sh), a session D-Bus, a tray host (trayer), and
# with --accessible the accessibility bus that screen readers and the end-to-end runs
# use. The desktop gets a home folder of its own; everything ends with the command.
#   desktop-session.sh [--accessible] command [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

for tool in Xvfb openbox dbus-run-session trayer xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "desktop-session: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

home=$(mktemp -d "${TMPDIR:-/tmp}/movara-desktop.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM

"$root/wndlink/tests/run-on-xvfb.sh" --wm dbus-run-session -- "$here/desktop-services.sh" "$@"
