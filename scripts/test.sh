#!/usr/bin/env bash
# Sets everything up, then builds and runs every test twice: in the plain build (and
# the .deb made from it) and in the AddressSanitizer+UndefinedBehaviorSanitizer build;
# then cross-builds wndlink.dll for 32- and 64-bit Windows and tests it under Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
"$here/setup.sh"
# The whole tree keeps the project's format (.clang-format).
git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)
jobs=$(nproc)
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
# The Debian package: built, checked by lintian, installed with apt-get, tried, purged.
PYTHONDONTWRITEBYTECODE=1 "$root/wndlink/tests/run-on-xvfb.sh" \
  python3 "$root/packaging/tests/deb_package_check.py" --build "$root/build" --source "$root"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DMOVARA_SANITIZE=ON
cmake --build "$root/build-asan"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

for arch in i686 x86_64; do
  if command -v "$arch-w64-mingw32-g++-posix" >/dev/null && command -v wine >/dev/null; then
    cmake -S "$root" -B "$root/build-windows-$arch" -G Ninja --toolchain "$root/cmake/mingw-w64-$arch.cmake"
    cmake --build "$root/build-windows-$arch"
    ctest --test-dir "$root/build-windows-$arch" --output-on-failure
  else
    echo "Skipping the Windows $arch build: no $arch-w64-mingw32-g++-posix or no wine" >&2
  fi
done
