#!/usr/bin/env bash
# Builds and runs every benchmark for real (the test suite only checks that they run).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
"$here/setup.sh"
for b in "$root"/build/bench/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done

# The footprint while waiting for a break, beside a bare tray program: about 15 minutes
# (hibernation_footprint.py --help tells how to shorten it).
echo "== hibernation footprint"
"$root/testing/desktop/desktop-session.sh" "$root/movara/shell/bench/hibernation_footprint.py" \
  --program "$root/build/bin/movara" --floor "$root/build/movara/shell/bench/hibernation_floor"
