#!/usr/bin/env bash
# Cold start to the first painted window: gridvale against a bare Qt main
# window with one line of text, and against a window of plain Qt widgets as
# many as the block window's, each started afresh RUNS times in turn on one
# Xvfb display.
# Prints the medians of wall and processor time in milliseconds and their
# ratios.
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
def once(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"startup: {' '.join(command)} failed")
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime
for command in programs.values():  # a first start fills the file cache
    once(command)
for _ in range(runs):
    for name, command in programs.items():
        w, c = once(command)
        wall[name].append(w)
        cpu[name].append(c)
def report(what, times):
    ms = {name: statistics.median(t) * 1000 for name, t in times.items()}
    print(f"start-up to first paint, {what}: gridvale {ms['gridvale']:.0f} ms, "
          f"bare window {ms['bare window']:.0f} ms, ratio {ms['gridvale'] / ms['bare window']:.2f}; "
          f"same widgets {ms['same widgets']:.0f} ms, ratio {ms['gridvale'] / ms['same widgets']:.2f}")
report("wall time", wall)
# The processor time of the program alone, which other work on the machine
# disturbs less.
report("CPU time", cpu)
PY
