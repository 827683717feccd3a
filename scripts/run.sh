#!/usr/bin/env bash
# Sets everything up, builds, and starts movara with any arguments given.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
exec "$(dirname "$here")/build/bin/movara" "$@"
