#!/usr/bin/env bash
# Runs a command in a Wayland session of its own: sway with no screen and no input devices
# (its headless backend, drawn in memory), no XWayland, a session D-Bus, and a home folder
# of its own; programs run on Qt's wayland platform. sway refuses to run as root, so run
# as root the session belongs to the ordinary user movara-test, made the first time.
# Everything ends with the command.
#   wayland-session.sh command [arguments...]
set -euo pipefail

for tool in sway swaymsg wtype dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "wayland-session: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

if [ "$(id -u)" = 0 ]; then
  user=movara-test
  if ! id -u "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  fi
  as_user=(setpriv --reuid="$user" --regid="$user" --init-groups)
  # A checkout below a private folder (a CI clone in a mktemp folder, root's home) is let
  # through for that user alone: the right to pass, not to list, on each closed folder.
  for place in "$(dirname "$(readlink -f "$0")")" "$PWD"; do
    folder=$place
    while [ "$folder" != / ]; do
      if ! "${as_user[@]}" test -x "$folder"; then
        setfacl -m "u:$user:x" "$folder"
      fi
      folder=$(dirname "$folder")
    done
  done
  if ! "${as_user[@]}" test -x "$0" -a -x "$PWD"; then
    echo "wayland-session: the user $user cannot reach $0 or $PWD (a checkout in a private folder?)" >&2
    exit 1
  fi
  exec "${as_user[@]}" "$0" "$@"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/movara-wayland.XXXXXX")
sway_pid=
cleanup() {
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman

cat >"$home/sway.config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1024x768
CONFIG
sway --config "$home/sway.config" >"$home/sway.log" 2>&1 &
sway_pid=$!

# sway names its socket itself; it listens once the socket is there.
for _ in $(seq 300); do
  socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' | head -n 1)
  ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' -type s -print | head -n 1)
  [ -n "$socket" ] && [ -n "$ipc" ] && break
  if ! kill -0 "$sway_pid" 2>/dev/null; then
    echo "wayland-session: sway ended at its start:" >&2
    cat "$home/sway.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$socket" ] || [ -z "$ipc" ]; then
  echo "wayland-session: sway did not start in 30 s" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc QT_QPA_PLATFORM=wayland

dbus-run-session -- "$@"
