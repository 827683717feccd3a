#!/usr/bin/env bash
# Runs a test program on a display of its own: a fresh Xvfb on a free display number,
# and with --wm a window manager on it. Both end with the test.
#   run-on-xvfb.sh [--wm] program [arguments...]
set -euo pipefail

with_wm=0
if [ "${1:-}" = "--wm" ]; then
  with_wm=1
  shift
fi

pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients;
# without -noreset it would restart (refusing clients) whenever the last one leaves.
exec {ready}< <(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 1280x1024x24 2>/dev/null)
pids+=($!)
if ! read -r -t 30 -u "$ready" number; then
  echo "run-on-xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$number"
# An X session of its own, also when started from a Wayland desktop.
export XDG_SESSION_TYPE=x11
unset WAYLAND_DISPLAY

if [ "$with_wm" = 1 ]; then
  if ! command -v openbox >/dev/null; then
    echo "run-on-xvfb: openbox is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  # The test waits until the window manager has taken the display.
  export WNDLINK_TEST_WINDOW_MANAGER=1
fi

"$@"
