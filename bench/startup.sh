#!/usr/bin/env bash
# Cold start to the first painted window: gridvale against a bare Qt main
# window with one line of text, and against a window of plain Qt widgets as
# many as the block window's, each started afresh RUNS times in turn on one
# Xvfb display.
# Prints the medians of wall and processor time in milliseconds, of peak
# memory (resident set) in MiB, and their ratios; the goals are against the
# window of the same widgets, whose cells are the block window's 124.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}")
runs=${2:-15}
app="$build/src/app/gridvale"
floor="$build/bench/gridvale_startup_floor"
for program in "$app" "$floor"; do
    [ -x "$program" ] || { echo "startup: $program is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup: Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
sleep 0.5  # the socket appears a little before the server answers

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb GRIDVALE_QUIT_AFTER_FIRST_PAINT=1
cd "$(mktemp -d)"
python3 - "$app" "$floor" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
app, floor, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
programs = {"gridvale": [app], "bare window": [floor], "same widgets": [floor, "--same-widgets"]}
wall = {name: [] for name in programs}
cpu = {name: [] for name in programs}
peak = {name: [] for name in programs}
def once(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"startup: {' '.join(command)} failed")
    # ru_maxrss is in KiB on Linux.
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024
for command in programs.values():  # a first start fills the file cache
    once(command)
for _ in range(runs):
    for name, command in programs.items():
        w, c, m = once(command)
        wall[name].append(w)
        cpu[name].append(c)
        peak[name].append(m)
def report(what, values, scale, unit, goal):
    v = {name: statistics.median(t) * scale for name, t in values.items()}
    ratio = v['gridvale'] / v['same widgets']
    verdict = "" if goal is None else f"  goal <= {goal}: " + ("met" if ratio <= goal else "NOT met")
    print(f"start-up to first paint, {what}: gridvale {v['gridvale']:.0f} {unit}, "
          f"bare window {v['bare window']:.0f} {unit}, ratio {v['gridvale'] / v['bare window']:.2f}; "
          f"same widgets {v['same widgets']:.0f} {unit}, ratio {ratio:.2f}{verdict}")
report("wall time", wall, 1000, "ms", 1.4)
# The processor time of the program alone, which other work on the machine
# disturbs less.
report("CPU time", cpu, 1000, "ms", None)
report("peak memory", peak, 1, "MiB", 1.6)
PY
