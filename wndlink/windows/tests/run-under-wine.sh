#!/usr/bin/env bash
# Runs a Windows test program under Wine on a display of its own with a window manager
# (without one Wine waits for each window it hides), in the Wine prefix given (made on
# first use), and lets that prefix's Wine processes end before the display does.
#   run-under-wine.sh PREFIX program.exe [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX=$(realpath -m "$1")
shift
# Wine links its user folders to the home folder and registers menus there: a home of
# its own beside the prefix keeps the real one untouched.
export HOME=$WINEPREFIX.home
mkdir -p "$HOME"
export WINEDEBUG=-all
# No installers for the .NET and HTML engines, which nothing here uses, and no menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

exec "$here/../../tests/run-on-xvfb.sh" --wm bash -c 'status=0; wine "$@" || status=$?; wineserver -w; exit $status' \
  run-under-wine "$@"
