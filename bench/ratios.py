"""Prints the benchmarks of one run as ratios to their floors.

Usage: python3 bench/ratios.py RESULTS.json (gridvale_bench's JSON output,
with or without repetitions). Each benchmark counts with its fastest
repetition: on a shared machine other work only ever adds time, so the
fastest is the least disturbed, and floor and benchmark are compared alike.
"""
import json
import sys

# (benchmark, floor, goal or None)
RATIOS = [
    ("BM_BlockEditCycle", "BM_EmptyCanvasPaint", 15),
    ("BM_BlockEditCycleDense", "BM_EmptyCanvasPaint", 40),
    ("BM_BlockEditCycleHairWidth", "BM_BlockEditCycle", 3),
    ("BM_NetworksAllLevels", "BM_NetworksDefault", 3),
    ("BM_NetworksTinyFactors", "BM_NetworksDefault", 3),
    ("BM_NetworksWidestScale", "BM_NetworksDefault", 3),
    ("BM_NetworksJustAboveMerging", "BM_NetworksDefault", 3),
    ("BM_SweepToNullSink/1/real_time", "BM_SweepFloorNumbersOnly/real_time", None),
    ("BM_SweepToNullSink/2/real_time", "BM_SweepFloorNumbersOnly/real_time", None),
    # The sweep's own cost: its threads, order and sink over the evaluator.
    ("BM_SweepToNullSink/1/real_time", "BM_SweepFloorBareEvaluator/real_time", 1.1),
    ("BM_SweepToNullSink/2/real_time", "BM_SweepFloorBareEvaluator/real_time", 0.55),
    ("BM_SweepToNullSinkZstd/2/real_time", "BM_SweepFloorBareEvaluator/real_time", None),
    # The same number of evaluations: FindBest, pagmo's gaco, the front,
    # random search and the walk alone, each against the bare evaluations.
    ("BM_OptimiseSearch/0/real_time", "BM_OptimiseFloorBareEvaluate/real_time", 3),
    ("BM_OptimiseSearch/1/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
    ("BM_OptimiseSearch/2/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
    ("BM_OptimiseSearch/3/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
    ("BM_OptimiseSearch/4/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
]

# (benchmark, floor, goal): what one item (an evaluation) costs against one
# of the floor's, from their items a second, so runs of different sizes
# compare. The front search at each budget against the bare evaluation: a
# time that grows linearly with the budget keeps this flat.
PER_ITEM = [
    ("BM_OptimiseSearch/2/real_time", "BM_OptimiseFloorBareEvaluate/real_time", 8),
    ("BM_OptimiseFrontBudget/10000/iterations:1/real_time", "BM_OptimiseFloorBareEvaluate/real_time", 8),
    ("BM_OptimiseFrontBudget/100000/iterations:1/real_time", "BM_OptimiseFloorBareEvaluate/real_time", 8),
    ("BM_OptimiseFrontBudget/1000000/iterations:1/real_time", "BM_OptimiseFloorBareEvaluate/real_time", 8),
]

# (slower, faster, goal): how many times faster, at least goal. Two threads
# against one, measured as a ratio in the same run; on two cores
# (taskset -c 0,1) it says how the sweep scales where CI has two.
SPEEDUPS = [
    ("BM_SweepToNullSink/1/real_time", "BM_SweepToNullSink/2/real_time", 1.8),
]

# (benchmark, goal): items a second of its fastest repetition, at least
# goal. The one absolute figure, for two cores; it belongs here and in no
# test.
RATES = [
    ("BM_SweepToNullSink/2/real_time", 1e6),
]


UNITS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def nanoseconds(run):
    # CPU time, which other work on a shared machine disturbs less; real
    # time for the benchmarks that ask for it (the threaded sweep).
    key = "real_time" if run.get("run_name", run["name"]).endswith("real_time") else "cpu_time"
    return run[key] * UNITS[run.get("time_unit", "ns")]


def runs_of(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    iterations = [r for r in runs if r.get("run_type", "iteration") == "iteration"]
    # Written with aggregates only: the medians.
    return iterations or [r for r in runs if r.get("aggregate_name") == "median"]


def times(path):
    fastest = {}
    for r in runs_of(path):
        name = r.get("run_name", r["name"])
        fastest[name] = min(fastest.get(name, float("inf")), nanoseconds(r))
    return fastest


def rates(path):
    best = {}
    for r in runs_of(path):
        name = r.get("run_name", r["name"])
        if "items_per_second" in r:
            best[name] = max(best.get(name, 0), r["items_per_second"])
    return best


def main():
    t = times(sys.argv[1])
    for name, floor, goal in RATIOS:
        if name not in t or floor not in t:
            continue
        ratio = t[name] / t[floor]
        verdict = "" if goal is None else (f"  goal <= {goal}: " + ("met" if ratio <= goal else "NOT met"))
        print(f"{name:34} / {floor:36} = {ratio:8.2f}{verdict}")
    r = rates(sys.argv[1])
    for name, floor, goal in PER_ITEM:
        if name not in r or floor not in r:
            continue
        ratio = r[floor] / r[name]
        verdict = f"  goal <= {goal}: " + ("met" if ratio <= goal else "NOT met")
        print(f"{name:34} / {floor:36} = {ratio:8.2f} an item{verdict}")
    for slower, faster, goal in SPEEDUPS:
        if slower not in t or faster not in t:
            continue
        ratio = t[slower] / t[faster]
        verdict = f"  goal >= {goal}: " + ("met" if ratio >= goal else "NOT met")
        print(f"{faster:34} faster than {slower:26} x {ratio:6.2f}{verdict}")
    for name, goal in RATES:
        if name not in r:
            continue
        verdict = f"  goal >= {goal:.0f}: " + ("met" if r[name] >= goal else "NOT met")
        print(f"{name:34} {r[name]:14.0f} a second{verdict}")


if __name__ == "__main__":
    main()
