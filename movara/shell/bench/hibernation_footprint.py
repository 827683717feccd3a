#!/usr/bin/python3
"""What the reminder costs while it waits in the notification area for the next break,
beside a bare Qt program with a tray icon and the same 1 s and 5 s timers (the floor).

Each program runs alone, in turns, with fresh settings whose interval is far beyond the
run; after it has settled its CPU time and wake-ups are counted over the window, and its
memory and mapped libraries are read at the window's end. Figures are medians of the
runs. Runs on a display with a tray host:
    testing/desktop/desktop-session.sh movara/shell/bench/hibernation_footprint.py \\
        --program build/bin/movara --floor build/movara/shell/bench/hibernation_floor

Passes when the reminder's PSS is at most 1.3 times the floor's, its CPU time at most
1.5 times the floor's, its wake-ups at most 120 a minute, and no media library is
mapped; exits with status 1 otherwise."""

import argparse
import os
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "testing" / "desktop"))

from movara_run import Programs, RunFailed, UserFolders  # noqa: E402

PSS_LIMIT = 1.3
CPU_LIMIT = 1.5
WAKEUPS_LIMIT = 120
MEDIA_LIBRARIES = ("libavcodec", "libavformat", "libavutil", "libswscale", "libswresample",
                   "Qt6Multimedia", "libmovara_media")
# Two hours to the first break: nothing but the wait is measured.
SETTINGS = {"Interval": 120, "AskOptions": 0, "AskQuit": 0}
CLOCK_TICK = 1 / os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of all the program's threads, from /proc."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    # The fields after the command name start at field 3; utime and stime are 14 and 15.
    return (int(fields[11]) + int(fields[12])) * CLOCK_TICK


def context_switches(pid):
    """Voluntary and involuntary switches of every thread: each is a wake-up of one."""
    total = 0
    for status in pathlib.Path(f"/proc/{pid}/task").glob("*/status"):
        try:
            for line in status.read_text().splitlines():
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
        except FileNotFoundError:
            continue  # a thread that ended meanwhile
    return total


def memory_mb(pid):
    """PSS and RSS in MB from the kernel's summary of the mappings."""
    values = {}
    for line in pathlib.Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        name, _, rest = line.partition(":")
        if name in ("Pss", "Rss"):
            values[name] = int(rest.split()[0]) / 1024
    return values["Pss"], values["Rss"]


def media_mapped(pid):
    maps = pathlib.Path(f"/proc/{pid}/maps").read_text()
    return sorted({name for name in MEDIA_LIBRARIES if name in maps})


def measure(command, seconds, settle):
    folders = UserFolders("footprint")
    folders.write_settings(SETTINGS)
    programs = Programs(folders)
    process = programs.start(*command)
    try:
        def running():
            if process.poll() is not None:
                raise RunFailed(f"{command[0]} ended with status {process.returncode} while it should wait")

        time.sleep(settle)
        running()
        cpu, switches = cpu_seconds(process.pid), context_switches(process.pid)
        time.sleep(seconds)
        running()
        pss, rss = memory_mb(process.pid)
        return {
            "pss": pss,
            "rss": rss,
            "cpu": cpu_seconds(process.pid) - cpu,
            "wakeups": (context_switches(process.pid) - switches) * 60 / seconds,
            "media": media_mapped(process.pid),
        }
    finally:
        programs.stop_all()
        folders.remove()


def medians(runs):
    figures = {key: statistics.median(run[key] for run in runs) for key in ("pss", "rss", "cpu", "wakeups")}
    figures["media"] = sorted({name for run in runs for name in run["media"]})
    return figures


def report(name, figures, seconds):
    per_hour = figures["cpu"] * 3600 / seconds
    print(f"{name:8} {figures['pss']:8.1f} {figures['rss']:8.1f} {figures['cpu']:8.2f} {per_hour:10.1f}"
          f" {figures['wakeups']:10.0f}   {', '.join(figures['media']) or 'none'}")


def verdicts(reminder, floor):
    # CPU time comes in clock ticks: a difference of one tick is below what can be told apart.
    cpu_allowed = max(CPU_LIMIT * floor["cpu"], floor["cpu"] + CLOCK_TICK)
    return [
        (f"PSS {reminder['pss'] / floor['pss']:.2f} x the floor's (at most {PSS_LIMIT})",
         reminder["pss"] <= PSS_LIMIT * floor["pss"]),
        (f"CPU {reminder['cpu']:.2f} s against at most {cpu_allowed:.2f} s ({CPU_LIMIT} x the floor's)",
         reminder["cpu"] <= cpu_allowed),
        (f"{reminder['wakeups']:.0f} wake-ups a minute (at most {WAKEUPS_LIMIT})",
         reminder["wakeups"] <= WAKEUPS_LIMIT),
        ("no media library mapped" if not reminder["media"] else "media library mapped: " + ", ".join(reminder["media"]),
         not reminder["media"]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the movara executable (started with -STARTUP)")
    parser.add_argument("--floor", required=True, help="the floor program, hibernation_floor")
    parser.add_argument("--seconds", type=float, default=120, help="length of the measured window (120)")
    parser.add_argument("--runs", type=int, default=3, help="runs of each program; figures are medians (3)")
    parser.add_argument("--settle", type=float, default=15, help="seconds after the start before measuring (15)")
    arguments = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        parser.error("no display: run it through testing/desktop/desktop-session.sh")

    runs = {"floor": [], "movara": []}
    commands = {"floor": [arguments.floor], "movara": [arguments.program, "-STARTUP"]}
    try:
        # In turns, so that a slow drift of the machine's load falls on both alike.
        for n in range(arguments.runs):
            for name, command in commands.items():
                print(f"run {n + 1} of {arguments.runs}: {name}, {arguments.seconds:g} s", flush=True)
                runs[name].append(measure(command, arguments.seconds, arguments.settle))
    except RunFailed as failure:
        print(f"FAILED: {failure}")
        return 1

    floor, reminder = medians(runs["floor"]), medians(runs["movara"])
    print(f"\nhibernating, medians of {arguments.runs} runs of {arguments.seconds:g} s"
          f" after {arguments.settle:g} s to settle")
    print(f"{'':8} {'PSS MB':>8} {'RSS MB':>8} {'CPU s':>8} {'CPU s/h':>10} {'wakeups/m':>10}   media library")
    report("floor", floor, arguments.seconds)
    report("movara", reminder, arguments.seconds)
    checks = verdicts(reminder, floor)
    for text, passed in checks:
        print(f"{'pass' if passed else 'FAIL'}: {text}")
    return 0 if all(passed for _, passed in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
