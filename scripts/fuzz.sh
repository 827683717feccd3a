#!/usr/bin/env bash
# Runs every fuzz target in turn for SECONDS each (default 60), from its seeds and
# the corpus earlier runs grew, and prints for each: the runs made, the coverage at
# the start and at the end, the corpus size and any finding.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# Targets live in the sanitizer build (build-asan/tests/*_fuzz), which this builds
# when needed. Grown inputs are kept in build-asan/fuzz-corpus/TARGET, findings in
# build-asan/fuzz-findings/TARGET, the whole output in build-asan/fuzz-logs/TARGET.log.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-asan"

seconds=${1:-60}
shift || true
case "$seconds" in
  '' | *[!0-9]*) echo "usage: bash scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac

"$here/setup.sh" --packages-only
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DMOVARA_SANITIZE=ON > /dev/null
cmake --build "$build"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/tests/*_fuzz; do targets+=("$(basename "$t")"); done
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home"
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

found=0
printf '%-30s %10s %16s %14s  %s\n' target runs "coverage" corpus finding
for name in "${targets[@]}"; do
  program="$build/tests/$name"
  [ -x "$program" ] || { echo "$name: no such fuzz target in $build/tests" >&2; exit 2; }
  seeds=$(find "$root" -path "$root/build*" -prune -o -type d -path "*/fuzz-seeds/$name" -print | head -n 1)
  corpus="$build/fuzz-corpus/$name" findings="$build/fuzz-findings/$name" log="$build/fuzz-logs/$name.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  status=0
  "$program" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" ${seeds:+"$seeds"} > "$log" 2>&1 || status=$?

  start=$(grep -m 1 -o 'INITED cov: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  end=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || true)
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  files=$(find "$corpus" -type f | wc -l)
  finding="none"
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    finding="exit $status, see $log and $findings"
    found=1
  fi
  printf '%-30s %10s %16s %14s  %s\n' "$name" "${runs:-?}" "${start:-?} -> ${end:-?}" "$files inputs" "$finding"
done
exit $found
