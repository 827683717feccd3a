#!/usr/bin/python3
"""What the reminder costs while it waits in the notification area for the next break,
beside a bare Qt program with a tray icon and the same 1 s and 5 s timers (the floor).

Each program runs alone, in turns, with fresh settings whose interval is far beyond the
run; after it has settled its CPU time and wake-ups are counted over the window, and its
memory and mapped libraries are read at the window's end. Figures are medians of the
runs. CPU time is the time on a processor of all threads (schedstat, to the nanosecond);
utime and stime (ticks) are shown beside it. Runs on a display with a tray host:
    testing/desktop/desktop-session.sh movara/shell/bench/hibernation_footprint.py \\
        --program build/bin/movara --floor build/movara/shell/bench/hibernation_floor
or in a Wayland session, where the compositor tells the reminder of input:
    testing/desktop/wayland-session.sh movara/shell/bench/hibernation_footprint.py ...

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
# Two hours to the first break: nothing but the wait is measured. Like the floor, the
# reminder waits in the tray alone; --next-break-window measures it with the window that
# counts the seconds down on screen, which repaints every second.
SETTINGS = {"Interval": 120, "AskOptions": 0, "AskQuit": 0, "ShowCountdown": 0}
CLOCK_TICK = 1 / os.sysconf("SC_CLK_TCK")


def tick_seconds(pid):
    """User and system time of the whole program as the kernel counts it, in clock ticks."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    # The fields after the command name start at field 3; utime and stime are 14 and 15.
    return (int(fields[11]) + int(fields[12])) * CLOCK_TICK


def thread_files(pid, name):
    for path in pathlib.Path(f"/proc/{pid}/task").glob(f"*/{name}"):
        try:
            yield path.read_text()
        except FileNotFoundError:
            continue  # a thread that ended meanwhile


def cpu_seconds(pid):
    """Time on a processor of every thread, to the nanosecond. A waiting program runs for
    less than a clock tick in minutes, so utime and stime alone cannot tell two apart."""
    return sum(int(text.split()[0]) for text in thread_files(pid, "schedstat")) / 1e9


def context_switches(pid):
    """Voluntary and involuntary switches of every thread: each is a wake-up of one."""
    total = 0
    for text in thread_files(pid, "status"):
        for line in text.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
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


def measure(command, seconds, settle, settings):
    folders = UserFolders("footprint")
    folders.write_settings(settings)
    programs = Programs(folders)
    process = programs.start(*command)
    try:
        def running():
            if process.poll() is not None:
                raise RunFailed(f"{command[0]} ended with status {process.returncode} while it should wait")

        time.sleep(settle)
        running()
        cpu, ticks, switches = cpu_seconds(process.pid), tick_seconds(process.pid), context_switches(process.pid)
        time.sleep(seconds)
        running()
        pss, rss = memory_mb(process.pid)
        return {
            "pss": pss,
            "rss": rss,
            "cpu": cpu_seconds(process.pid) - cpu,
            "ticks": tick_seconds(process.pid) - ticks,
            "wakeups": (context_switches(process.pid) - switches) * 60 / seconds,
            "media": media_mapped(process.pid),
        }
    finally:
        programs.stop_all()
        folders.remove()


def medians(runs):
    figures = {key: statistics.median(run[key] for run in runs) for key in ("pss", "rss", "cpu", "ticks", "wakeups")}
    figures["media"] = sorted({name for run in runs for name in run["media"]})
    return figures


def report(name, figures, seconds):
    per_hour = figures["cpu"] * 3600 / seconds
    print(f"{name:8} {figures['pss']:8.1f} {figures['rss']:8.1f} {figures['cpu']:8.3f} {per_hour:8.2f}"
          f" {figures['ticks']:8.2f} {figures['wakeups']:10.0f}   {', '.join(figures['media']) or 'none'}")


def ratio(value, floor_value):
    if floor_value > 0:
        return value / floor_value
    return 1.0 if value <= 0 else float("inf")


def verdicts(reminder, floor):
    pss, cpu = ratio(reminder["pss"], floor["pss"]), ratio(reminder["cpu"], floor["cpu"])
    return [
        (f"PSS {pss:.2f} x the floor's (at most {PSS_LIMIT})", pss <= PSS_LIMIT),
        (f"CPU {cpu:.2f} x the floor's (at most {CPU_LIMIT})", cpu <= CPU_LIMIT),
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
    parser.add_argument("--next-break-window", action="store_true",
                        help="the reminder shows the next-break window while it waits (off: the tray alone)")
    arguments = parser.parse_args()
    settings = dict(SETTINGS, ShowCountdown=int(arguments.next_break_window))
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        parser.error("no display: run it through testing/desktop/desktop-session.sh (or wayland-session.sh)")

    runs = {"floor": [], "movara": []}
    commands = {"floor": [arguments.floor], "movara": [arguments.program, "-STARTUP"]}
    try:
        # In turns, so that a slow drift of the machine's load falls on both alike.
        for n in range(arguments.runs):
            for name, command in commands.items():
                print(f"run {n + 1} of {arguments.runs}: {name}, {arguments.seconds:g} s", flush=True)
                runs[name].append(measure(command, arguments.seconds, arguments.settle, settings))
    except RunFailed as failure:
        print(f"FAILED: {failure}")
        return 1

    floor, reminder = medians(runs["floor"]), medians(runs["movara"])
    print(f"\nhibernating, medians of {arguments.runs} runs of {arguments.seconds:g} s"
          f" after {arguments.settle:g} s to settle")
    print(f"{'':8} {'PSS MB':>8} {'RSS MB':>8} {'CPU s':>8} {'CPU s/h':>8} {'ticks s':>8} {'wakeups/m':>10}"
          "   media library")
    report("floor", floor, arguments.seconds)
    report("movara", reminder, arguments.seconds)
    checks = verdicts(reminder, floor)
    for text, passed in checks:
        print(f"{'pass' if passed else 'FAIL'}: {text}")
    return 0 if all(passed for _, passed in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
