"""Builds the .deb, checks it with lintian, installs it with apt-get as a user would, tries
the installed programs, and removes the package again.

deb_package_check.py --build BUILD --source SOURCE   (as root, or with sudo; on a display: run-on-xvfb.sh)
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import installed_copy as copy

PREFIX = Path("/usr")


def as_root(command):
    return command if os.geteuid() == 0 else ["sudo", *command]


def apt_get(*arguments):
    subprocess.run(as_root(["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "-y", "-q", *arguments]), check=True,
                   stdout=subprocess.DEVNULL)


def package_state():
    """The last word of dpkg's status: installed, config-files, not-installed; empty when unknown."""
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "movara"], capture_output=True, text=True)
    return result.stdout.split()[-1] if result.returncode == 0 and result.stdout.split() else ""


def build_package(build, output):
    shutil.rmtree(output, ignore_errors=True)
    subprocess.run(["cpack", "--config", Path(build) / "CPackConfig.cmake", "-B", output], check=True,
                   stdout=subprocess.DEVNULL)
    packages = sorted(Path(output).glob("movara_*.deb"))
    copy.check(len(packages) == 1, f"cpack made {packages}")
    return packages[0]


def check_lintian(package):
    result = subprocess.run(["lintian", "--fail-on", "error", "--tag-display-limit", "0", package],
                            capture_output=True, text=True)
    print(result.stdout, end="")
    copy.check(result.returncode == 0, f"lintian found errors in {package.name}:\n{result.stdout}{result.stderr}")


def check_installed(build_paths, folder):
    missing = copy.missing_files(PREFIX)
    copy.check(not missing, f"the package did not install {missing}")
    listed = subprocess.run(["dpkg", "-L", "movara"], capture_output=True, text=True, check=True).stdout.split()
    outside = [path for path in listed if path != "/." and not path.startswith("/usr")]
    # Above all no log-on entry in /etc/xdg/autostart for every user of the machine.
    copy.check(not outside, f"the package installs outside /usr: {outside}")
    report = Path(folder) / "report"
    report.mkdir()
    copy.check_report_counts(PREFIX / "bin/tallyrep", report)
    reminder = Path(folder) / "reminder"
    reminder.mkdir()
    copy.check_reminder(PREFIX / "bin/movara", PREFIX / "lib/movara", reminder, build_paths)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if package_state() not in ("", "not-installed"):
        sys.exit("deb_package_check: movara is installed already; remove it first (apt-get purge movara)")
    started = time.monotonic()
    package = build_package(args.build, Path(args.build) / "package")
    check_lintian(package)
    apt_get("install", str(package.resolve()))
    try:
        with tempfile.TemporaryDirectory(prefix="movara-deb-") as folder:
            check_installed([Path(args.build).resolve(), Path(args.source).resolve()], folder)
    finally:
        apt_get("purge", "movara")
    copy.check(package_state() in ("", "not-installed"), f"apt-get purge left movara {package_state()}")
    leftovers = [p for p in ("bin/movara", "bin/tallyrep", "lib/movara", "share/movara") if (PREFIX / p).exists()]
    copy.check(not leftovers, f"purging the package left {leftovers}")
    print(f"deb_package_check: {package.name} built, checked, installed, tried and purged in "
          f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    try:
        main()
    except copy.Failure as failure:
        sys.exit(f"deb_package_check: {failure}")
