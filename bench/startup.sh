#!/usr/bin/env bash
# Cold start to the first painted window: gridvale against a bare Qt main
# window with one line of text, each started afresh RUNS times in turn on
# one Xvfb display.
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
wall = {app: [], floor: []}
cpu = {app: [], floor: []}
def once(program):
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"startup: {program} failed")
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime
for program in (app, floor):  # a first start fills the file cache
    once(program)
for _ in range(runs):
    for program in (app, floor):
        w, c = once(program)
        wall[program].append(w)
        cpu[program].append(c)
def report(what, times):
    a, f = statistics.median(times[app]), statistics.median(times[floor])
    print(f"start-up to first paint, {what}: gridvale {a * 1000:.0f} ms, bare window {f * 1000:.0f} ms, ratio {a / f:.2f}")
report("wall time", wall)
# The processor time of the program alone, which other work on the machine
# disturbs less.
report("CPU time", cpu)
PY
